#include "ui_models/settings_window/startup_entry.h"

#include <gtest/gtest.h>

#include "ui_models/shell_open_failure.h"

namespace qb {
namespace {

TEST(StartupEntry, NamedAfterTheExeAndQuoted) {
  EXPECT_EQ(StartupEntryName("C:\\Tools\\quillbox.exe"), "quillbox");
  EXPECT_EQ(StartupEntryName("D:\\USB Stick\\qb.v2.exe"), "qb.v2");
  EXPECT_EQ(StartupEntryCommand("C:\\Program Files\\Q\\quillbox.exe"),
            "\"C:\\Program Files\\Q\\quillbox.exe\"");
}

TEST(StartupEntry, RecognisesItsOwnCommandOnly) {
  const std::string exe = "C:\\My Tools\\quillbox.exe";
  struct Case {
    std::string command;
    bool ours;
  } cases[] = {
      {StartupEntryCommand(exe), true},
      {"\"c:\\my tools\\QUILLBOX.EXE\"", true},  // file names ignore case
      {"  \"C:\\My Tools\\quillbox.exe\" /minimized", true},
      {"C:\\My Tools\\quillbox.exe", true},  // unquoted, as some tools write it
      {"C:\\My Tools\\quillbox.exe.bak", false},
      {"\"C:\\Other\\quillbox.exe\"", false},   // a copy elsewhere
      {"\"C:\\My Tools\\quillbox.exe", false},  // no closing quote
      {"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    EXPECT_EQ(StartupEntryStarts(c.command, exe), c.ours);
  }
}

TEST(ShellOpenFailure, SaysWhatAndWhy) {
  EXPECT_EQ(ShellOpenFailureMessage("file:///C:/q.html", 2),
            "file:///C:/q.html を開けません。\nファイルが見つかりません。");
  EXPECT_NE(ShellOpenFailureMessage("x", 31).find("プログラムが登録されていません"),
            std::string::npos);
  EXPECT_NE(ShellOpenFailureMessage("x", 12).find("12"), std::string::npos);
}

}  // namespace
}  // namespace qb
