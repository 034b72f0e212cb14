#include "ui/win/win32_settings_store.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <filesystem>

#include "settings/settings_file.h"
#include "text/quillbox_error.h"

namespace qb {
namespace {

namespace fs = std::filesystem;

class Win32SettingsStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           (L"quillbox-win-store-" + std::to_wstring(GetCurrentProcessId()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }
  fs::path dir_;
  Win32SettingsStore store_;
};

TEST_F(Win32SettingsStoreTest, ReplacesInOneStepAndLeavesNoTemporaryFile) {
  fs::path file = dir_ / L"設定.ini";  // a path outside the ANSI code page's reach
  EXPECT_FALSE(store_.Exists(file));
  ASSERT_TRUE(store_.ReplaceAll(file, "first"));
  ASSERT_TRUE(store_.ReplaceAll(file, std::string("se\0cond", 7)));
  EXPECT_TRUE(store_.Exists(file));
  EXPECT_EQ(store_.ReadAll(file), std::string("se\0cond", 7));
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(Win32SettingsStoreTest, FailedReplaceLeavesWhatWasThere) {
  // The new content is written, but cannot take the place of a folder.
  fs::path blocked = dir_ / L"blocked.ini";
  fs::create_directory(blocked);
  fs::path inside = blocked / L"keep.txt";
  ASSERT_TRUE(store_.ReplaceAll(inside, "keep"));
  EXPECT_FALSE(store_.ReplaceAll(blocked, "new"));
  EXPECT_EQ(store_.ReadAll(inside), std::string("keep"));
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
  EXPECT_FALSE(store_.ReplaceAll(dir_ / L"missing" / L"x.ini", "x"));
}

TEST_F(Win32SettingsStoreTest, FirstRunThenReload) {
  fs::path exe = dir_ / L"quillbox.exe";
  TypIni ini;
  std::vector<TypFixed> items;
  ini.Hensu = "changed";
  LoadSettings(store_, exe, ini, items);
  EXPECT_EQ(ini, TypIni());
  ASSERT_TRUE(store_.Exists(dir_ / L"quillbox.ini"));
  ini.Hensu = "kept";
  SaveSettings(store_, exe, ini, items);
  ini = TypIni();
  LoadSettings(store_, exe, ini, items);
  EXPECT_EQ(ini.Hensu, "kept");
  // A folder in the file's place exists but cannot be read.
  fs::create_directory(dir_ / L"blocked.ini");
  EXPECT_THROW(LoadSettings(store_, dir_ / L"blocked.exe", ini, items), QuillboxError);
}

}  // namespace
}  // namespace qb
