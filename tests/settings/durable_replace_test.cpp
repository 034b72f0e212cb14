#include "settings/durable_replace.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace qb {
namespace {

namespace fs = std::filesystem;

enum class Step { None, Create, Write, Sync, Close, Rename, SyncFolder };

// The system's steps, with one of them failing (after it ran, for the close and the folder sync,
// as a disk that reports a lost write does).
class FailingSteps : public FileReplaceSteps {
 public:
  explicit FailingSteps(Step fail) : fail_(fail) {}
  int Create(const FilePath& temp) override {
    if (fail_ == Step::Create) return -1;
    const int fd = real_.Create(temp);
    if (fd >= 0) ++open_;
    return fd;
  }
  bool Write(int fd, std::string_view bytes) override {
    return fail_ != Step::Write && real_.Write(fd, bytes);
  }
  bool Sync(int fd) override { return fail_ != Step::Sync && real_.Sync(fd); }
  bool Close(int fd) override {
    --open_;
    return real_.Close(fd) && fail_ != Step::Close;
  }
  bool Rename(const FilePath& from, const FilePath& to) override {
    return fail_ != Step::Rename && real_.Rename(from, to);
  }
  bool SyncFolderOf(const FilePath& file) override {
    return real_.SyncFolderOf(file) && fail_ != Step::SyncFolder;
  }
  void Remove(const FilePath& file) override { real_.Remove(file); }
  int Open() const { return open_; }

 private:
  FileReplaceSteps& real_ = SystemFileReplaceSteps();
  Step fail_;
  int open_ = 0;
};

std::string Content(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

class DurableReplaceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ =
        fs::temp_directory_path() /
        ("quillbox-durable-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         "-" + std::to_string(reinterpret_cast<uintptr_t>(this)));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    file_ = dir_ / "q.ini";
    std::ofstream(file_, std::ios::binary) << "old";
  }
  void TearDown() override { fs::remove_all(dir_); }
  size_t FilesInFolder() const {
    return static_cast<size_t>(
        std::distance(fs::directory_iterator(dir_), fs::directory_iterator()));
  }
  fs::path dir_, file_;
};

TEST_F(DurableReplaceTest, AFailedStepKeepsTheOldFileAndLeavesNoTemporaryFile) {
  struct Case {
    Step fail;
    bool ok;
    const char* content;  // of the file afterwards
  };
  const Case cases[] = {
      {Step::None, true, "new"},        {Step::Create, false, "old"}, {Step::Write, false, "old"},
      {Step::Sync, false, "old"},       {Step::Close, false, "old"},  {Step::Rename, false, "old"},
      {Step::SyncFolder, false, "new"},  // renamed already: told, but nothing is lost
  };
  for (const Case& c : cases) {
    std::ofstream(file_, std::ios::binary | std::ios::trunc) << "old";
    FailingSteps steps(c.fail);
    EXPECT_EQ(ReplaceFileDurably(file_.native(), "new", steps), c.ok) << static_cast<int>(c.fail);
    EXPECT_EQ(Content(file_), c.content) << static_cast<int>(c.fail);
    EXPECT_EQ(FilesInFolder(), 1u) << static_cast<int>(c.fail);
    EXPECT_EQ(steps.Open(), 0) << static_cast<int>(c.fail);  // every descriptor closed
  }
}

// A temporary name that is taken (left by a crash, say) is given up for another one.
class FirstNameTaken : public FailingSteps {
 public:
  FirstNameTaken() : FailingSteps(Step::None) {}
  int Create(const FilePath& temp) override {
    return ++creates_ == 1 ? -1 : FailingSteps::Create(temp);
  }

 private:
  int creates_ = 0;
};

TEST_F(DurableReplaceTest, TakenTemporaryNameAndMissingFolder) {
  FirstNameTaken steps;
  EXPECT_TRUE(ReplaceFileDurably(file_.native(), "new", steps));
  EXPECT_EQ(Content(file_), "new");
  EXPECT_EQ(FilesInFolder(), 1u);
  FailingSteps plain(Step::None);
  EXPECT_FALSE(ReplaceFileDurably((dir_ / "missing" / "q.ini").native(), "x", plain));
}

}  // namespace
}  // namespace qb
