#include "settings/ini_clipboard_form.h"

#include <gtest/gtest.h>

namespace qb {
namespace {

TEST(IniClipboardForm, OnlyMarkedStringsChangeAndComeBack) {
  TypIni ini;
  ini.Comment = "#$U+00E9$";
  ini.Search = "caf$U+00E9$";
  ini.Replace = "cafe";
  ini.TeikeiMenu = "$U+00E9$";  // a hot key is no text of an operation
  const TypIni before = ini;
  int calls = 0;
  {
    IniClipboardForm form(ini, [&](std::string_view s) {
      ++calls;
      return "<" + std::string(s) + ">";
    });
    EXPECT_EQ(ini.Comment, "<#$U+00E9$>");
    EXPECT_EQ(ini.Search, "<caf$U+00E9$>");
    EXPECT_EQ(ini.Replace, "cafe");
    EXPECT_EQ(ini.TeikeiMenu, "$U+00E9$");
    form.Restore();
    EXPECT_EQ(ini, before);
    // What a reload puts in after the restore stays.
    ini.Search = "reloaded";
  }
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(ini.Search, "reloaded");
}

}  // namespace
}  // namespace qb
