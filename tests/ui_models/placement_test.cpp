#include <gtest/gtest.h>

#include "ui_models/popups/popup_alignment.h"
#include "ui_models/settings_window/window_placement.h"

namespace qb {
namespace {

TEST(PopupAlignment, OpensAwayFromTheNearerEdges) {
  const ScreenRect screen{0, 0, 1280, 800};
  const ScreenRect second{1280, -200, 3200, 880};  // a monitor to the right, higher up
  struct Case {
    ScreenPoint pointer;
    ScreenRect monitor;
    PopupAlignment expected;
  } cases[] = {
      {{1269, 790}, screen, {true, true}},   // the tray icon on a bottom task bar
      {{100, 790}, screen, {true, false}},   // a task bar's left end
      {{1269, 10}, screen, {false, true}},   // a task bar at the top
      {{640, 400}, screen, {false, false}},  // the exact middle opens as before
      {{641, 401}, screen, {true, true}},   {{1300, 700}, second, {true, false}},
      {{3100, 0}, second, {false, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.pointer.x << "," << c.pointer.y);
    EXPECT_EQ(PopupAlignmentAt(c.pointer, c.monitor), c.expected);
  }
}

TEST(WindowPlacement, FirstTimeCentredOnTheMonitorWithThePointer) {
  std::vector<ScreenRect> areas{{0, 0, 1280, 770}, {1280, 0, 3200, 1040}};
  EXPECT_EQ(SettingsWindowOrigin(std::nullopt, 330, 470, areas, {600, 100}),
            (ScreenPoint{475, 150}));
  EXPECT_EQ(SettingsWindowOrigin(std::nullopt, 330, 470, areas, {2000, 900}),
            (ScreenPoint{2075, 285}));
  // The pointer off every monitor (between them in a gap): the nearest monitor.
  std::vector<ScreenRect> apart{{0, 0, 1000, 700}, {1100, 0, 2100, 700}};
  EXPECT_EQ(SettingsWindowOrigin(std::nullopt, 300, 300, apart, {1090, 10}),
            (ScreenPoint{1450, 200}));
  // A window larger than the work area starts at its top-left corner, with the caption reachable.
  EXPECT_EQ(SettingsWindowOrigin(std::nullopt, 660, 814, areas, {10, 10}), (ScreenPoint{310, 0}));
}

TEST(WindowPlacement, AfterwardsWhereLeftButInsideOneWorkArea) {
  std::vector<ScreenRect> areas{{0, 0, 1280, 770}, {-1920, -300, 0, 780}};
  struct Case {
    ScreenPoint saved;
    ScreenPoint expected;
  } cases[] = {
      {{200, 100}, {200, 100}},        // inside: unchanged
      {{1100, 600}, {950, 300}},       // hanging off the bottom right
      {{-1000, -250}, {-1000, -250}},  // on the monitor to the left
      {{-250, 100}, {-330, 100}},      // mostly on the left monitor: pulled back onto it
      {{-50, 100}, {0, 100}},          // mostly on the primary one
      {{5000, 5000}, {950, 300}},      // a monitor that is gone: the nearest one
      {{-2147483647 - 1, 2147483647}, {-1920, 310}},  // hand-edited extremes, no overflow
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.saved.x << "," << c.saved.y);
    EXPECT_EQ(SettingsWindowOrigin(c.saved, 330, 470, areas, {0, 0}), c.expected);
  }
  // No monitor known: the saved place stands.
  EXPECT_EQ(SettingsWindowOrigin(ScreenPoint{7, 8}, 330, 470, {}, {0, 0}), (ScreenPoint{7, 8}));
}

}  // namespace
}  // namespace qb
