// The keys added beside the original format: the settings window's place and the clipboard
// restore option.
#include <gtest/gtest.h>

#include "settings/settings_file.h"

namespace qb {
namespace {

TEST(SettingsNewKeys, WindowPlaceIsReadWhenValidAndWrittenOnlyWhenSet) {
  struct Case {
    const char* lines;
    std::optional<int32_t> left, top;
  };
  const Case cases[] = {
      {"", std::nullopt, std::nullopt},
      {"FormLeft=-1200\r\nFormTop=40\r\n", -1200, 40},  // a monitor left of the primary one
      {"FormLeft=\r\nFormTop=x\r\n", std::nullopt, std::nullopt},
      {"formleft=0x10\r\n", 16, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines);
    SettingsContent content = ParseSettings(std::string("[Other]\r\n") + c.lines);
    EXPECT_EQ(content.ini.FormLeft, c.left);
    EXPECT_EQ(content.ini.FormTop, c.top);
    std::string saved = FormatSettings("", content.ini, {});
    EXPECT_EQ(saved.find("FormLeft=") != std::string::npos, c.left.has_value());
    EXPECT_EQ(saved.find("FormTop=") != std::string::npos, c.top.has_value());
    EXPECT_EQ(ParseSettings(saved).ini, content.ini);
  }
}

TEST(SettingsNewKeys, RestoreClipboardIsOffByDefaultAndKept) {
  EXPECT_FALSE(ParseSettings("").ini.RestoreClipboard);
  SettingsContent content = ParseSettings("[Fixed]\r\nRestoreClipboard=1\r\n");
  EXPECT_TRUE(content.ini.RestoreClipboard);
  EXPECT_NE(FormatSettings("", content.ini, {}).find("OutputKeyCode=1\r\nRestoreClipboard=1\r\n"),
            std::string::npos);
}

}  // namespace
}  // namespace qb
