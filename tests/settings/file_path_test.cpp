#include "settings/file_path.h"

#include <gtest/gtest.h>

#include "settings/settings_file.h"

namespace qb {
namespace {

struct PathCase {
  const char* exe;
  const char* ini;
};

TEST(FilePath, SettingsFileReplacesTheLastExtensionOfTheFileName) {
  const PathCase cases[] = {
      {"C:/Tools/quillbox.exe", "C:/Tools/quillbox.ini"},
      {"a.b/q.v2.exe", "a.b/q.v2.ini"},
      {"a.b/quillbox", "a.b/quillbox.ini"},  // a dot in a folder name is not an extension
      {"x/.exe", "x/.ini"},
      {"quillbox.exe", "quillbox.ini"},
      {"", ".ini"},
#ifdef _WIN32
      {"C:\\Tools.v1\\quillbox", "C:\\Tools.v1\\quillbox.ini"},
      {"C:\\Tools\\QUILLBOX.EXE", "C:\\Tools\\QUILLBOX.ini"},
      {"D:q.exe", "D:q.ini"},
#endif
  };
  for (const PathCase& c : cases) {
    EXPECT_EQ(SettingsFilePath(PathFromUtf8(c.exe)), PathFromUtf8(c.ini)) << c.exe;
  }
}

TEST(FilePath, FileNameIsThePartAfterTheLastSeparator) {
  EXPECT_EQ(FileNameOf(PathFromUtf8("dir/sub/quillbox.exe")), PathFromUtf8("quillbox.exe"));
  EXPECT_EQ(FileNameOf(PathFromUtf8("quillbox.exe")), PathFromUtf8("quillbox.exe"));
  EXPECT_EQ(FileNameOf(PathFromUtf8("dir/")), FilePath());
#ifdef _WIN32
  EXPECT_EQ(FileNameOf(L"C:\\Program Files\\Q.exe"), L"Q.exe");
  EXPECT_EQ(FileNameOf(L"C:Q.exe"), L"Q.exe");
#endif
}

TEST(FilePath, Utf8RoundTripKeepsJapaneseNames) {
  const std::string name = "設定/クイル.exe";
  EXPECT_EQ(PathToUtf8(PathFromUtf8(name)), name);
#ifdef _WIN32
  EXPECT_EQ(PathFromUtf8(name), L"設定/クイル.exe");
#endif
}

}  // namespace
}  // namespace qb
