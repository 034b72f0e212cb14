#include "ui_models/hot_keys/hot_key_checks.h"

#include <gtest/gtest.h>

namespace qb {
namespace {

class NoKeyNames : public KeyNamePort {
 public:
  SjisString KeyName(uint8_t) override { return {}; }
};

TEST(HotKeyChecks, TheSameKeyOnBothRowsComparedAsKeys) {
  NoKeyNames names;
  struct Case {
    const char *a, *b;
    bool same;
  } cases[] = {
      {"Ctrl+Alt+P", "Ctrl+Alt+P", true},
      {"ctrl+alt+p", "Alt+Ctrl+P", true},  // another spelling of one key
      {"^Alt+P", "Ctrl+Alt+P", true},
      {"Ctrl+Alt+P", "Ctrl+Alt+O", false},
      {"Ctrl+Alt+P", "Shift+Ctrl+Alt+P", false},
      {"", "", false},  // two rows without a key
      {"nonsense", "nonsense", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " / " + c.b);
    EXPECT_EQ(SameHotKey(c.a, c.b, names), c.same);
  }
}

TEST(HotKeyChecks, MessagesNameEveryKeyAndItsRow) {
  EXPECT_EQ(TakenHotKeysMessage({}), "");
  std::string one = TakenHotKeysMessage({{"Ctrl+Alt+P", "定型文ポップアップメニュー"}});
  EXPECT_NE(one.find("Ctrl+Alt+P（定型文ポップアップメニュー）"), std::string::npos);
  std::string two = TakenHotKeysMessage(
      {{"Ctrl+Alt+O", "右クリックメニュー"}, {"Ctrl+Alt+P", "定型文ポップアップメニュー"}});
  EXPECT_NE(two.find("Ctrl+Alt+O（右クリックメニュー）、Ctrl+Alt+P"), std::string::npos);
  EXPECT_NE(SameHotKeyMessage("Ctrl+Alt+P").find("Ctrl+Alt+P"), std::string::npos);
}

}  // namespace
}  // namespace qb
