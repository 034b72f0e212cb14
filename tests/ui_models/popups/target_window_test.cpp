#include "ui_models/popups/target_window.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace qb {
namespace {

class FakeWindowSystem : public WindowSystemPort {
 public:
  std::set<WindowId> visible;
  std::map<WindowId, uint32_t> threads;
  WindowId foreground = 0;
  bool bringSucceeds = true;
  std::vector<std::string> calls;

  bool IsWindowVisible(WindowId w) override { return visible.count(w) > 0; }
  WindowId ForegroundWindow() override { return foreground; }
  uint32_t ThreadOf(WindowId w) override { return threads.count(w) ? threads[w] : 0; }
  void AttachThreadInput(uint32_t from, uint32_t to, bool attach) override {
    calls.push_back((attach ? "attach " : "detach ") + std::to_string(from) + ">" +
                    std::to_string(to));
  }
  bool BringWindowToTop(WindowId w) override {
    calls.push_back("top " + std::to_string(w));
    return bringSucceeds;
  }
};

constexpr WindowId kMain = 10, kTaskbar = 20, kNotepad = 30, kHidden = 40, kOld = 50;

TEST(TargetWindowTest, SetBeforeHwndTakesOnlyAVisibleForeignWindow) {
  struct Case {
    const char* what;
    WindowId offered;
    bool mainVisible;
    bool replaceOpen;
    WindowId expected;
  } cases[] = {
      {"a visible window", kNotepad, false, false, kNotepad},
      {"settings window open", kNotepad, true, false, kOld},
      {"Replace dialog open", kNotepad, false, true, kOld},
      {"no window", 0, false, false, kOld},
      {"the main form", kMain, false, false, kOld},
      {"the task bar", kTaskbar, false, false, kOld},
      {"an invisible window", kHidden, false, false, kOld},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FakeWindowSystem system;
    system.visible = {kMain, kTaskbar, kNotepad};
    TargetWindow target;
    target.BeforeHwnd = kOld;
    target.TaskbarHwnd = kTaskbar;
    target.SetBeforeHwnd(c.offered, ResidentFacts{kMain, c.mainVisible, c.replaceOpen}, system);
    EXPECT_EQ(target.BeforeHwnd, c.expected);
  }
}

TEST(TargetWindowTest, WithoutATaskBarHandleNoWindowIsRefusedOnThatGround) {
  FakeWindowSystem system;
  system.visible = {kNotepad};
  TargetWindow target;  // TaskbarHwnd 0
  target.SetBeforeHwnd(kNotepad, ResidentFacts{kMain, false, false}, system);
  EXPECT_EQ(target.BeforeHwnd, kNotepad);
}

TEST(TargetWindowTest, ActivateWindowAttachesInputOnlyAcrossThreadsAndAlwaysDetaches) {
  FakeWindowSystem system;
  system.threads = {{kNotepad, 7}, {kMain, 3}};
  system.foreground = kMain;
  system.bringSucceeds = false;
  EXPECT_FALSE(ActivateWindow(kNotepad, system));
  EXPECT_EQ(system.calls, (std::vector<std::string>{"attach 7>3", "top 30", "detach 7>3"}));

  system.calls.clear();
  system.bringSucceeds = true;
  system.foreground = kNotepad;
  EXPECT_TRUE(ActivateWindow(kNotepad, system));
  EXPECT_EQ(system.calls, (std::vector<std::string>{"top 30"}));
}

TEST(TargetWindowTest, RestoreActivatesTheTargetUnlessHeldBack) {
  std::vector<WindowId> activated;
  auto activate = [&](WindowId w) {
    activated.push_back(w);
    return false;
  };
  TargetWindow target;
  target.BeforeHwnd = kNotepad;
  target.RestoreTargetWindow(activate);
  EXPECT_EQ(activated, std::vector<WindowId>{kNotepad});

  target.RestoreAfterPopup = false;  // the Replace dialog is open
  target.RestoreTargetWindow(activate);
  EXPECT_EQ(activated.size(), 1u);
}

}  // namespace
}  // namespace qb
