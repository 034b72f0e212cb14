#include "settings/durable_replace.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <random>
#include <string>

#ifdef _WIN32
#include <io.h>

#include <filesystem>
#include <system_error>
#else
#include <unistd.h>

#include <cstdio>
#endif

namespace qb {

namespace {

#ifdef _WIN32
FilePath NativeText(const std::string& ascii) {
  return FilePath(ascii.begin(), ascii.end());
}

class Steps : public FileReplaceSteps {
 public:
  int Create(const FilePath& temp) override {
    return _wopen(temp.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
  }
  bool Write(int fd, std::string_view bytes) override {
    while (!bytes.empty()) {
      const unsigned chunk = static_cast<unsigned>(std::min<size_t>(bytes.size(), 1u << 20));
      const int n = _write(fd, bytes.data(), chunk);
      if (n <= 0) return false;
      bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
  }
  bool Sync(int fd) override { return _commit(fd) == 0; }
  bool Close(int fd) override { return _close(fd) == 0; }
  bool Rename(const FilePath& from, const FilePath& to) override {
    std::error_code ec;
    std::filesystem::rename(from, to, ec);
    return !ec;
  }
  bool SyncFolderOf(const FilePath&) override { return true; }
  void Remove(const FilePath& file) override { _wunlink(file.c_str()); }
};
#else
FilePath NativeText(const std::string& ascii) {
  return ascii;
}

class Steps : public FileReplaceSteps {
 public:
  int Create(const FilePath& temp) override {
    return open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  }
  bool Write(int fd, std::string_view bytes) override {
    while (!bytes.empty()) {
      const ssize_t n = write(fd, bytes.data(), std::min<size_t>(bytes.size(), 1u << 20));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return false;
      bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
  }
  bool Sync(int fd) override { return fsync(fd) == 0; }
  bool Close(int fd) override { return close(fd) == 0; }
  bool Rename(const FilePath& from, const FilePath& to) override {
    return std::rename(from.c_str(), to.c_str()) == 0;
  }
  bool SyncFolderOf(const FilePath& file) override {
    const size_t slash = file.rfind('/');
    const FilePath folder = slash == FilePath::npos ? "."
                            : slash == 0            ? "/"
                                                    : file.substr(0, slash);
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    // Some file systems cannot sync a folder at all; their renames are as durable as they get.
    const bool synced = fsync(fd) == 0 || errno == EINVAL || errno == ENOTSUP;
    return close(fd) == 0 && synced;
  }
  void Remove(const FilePath& file) override { unlink(file.c_str()); }
};
#endif

}  // namespace

FileReplaceSteps& SystemFileReplaceSteps() {
  static Steps steps;  // stateless
  return steps;
}

bool ReplaceFileDurably(const FilePath& file, std::string_view content, FileReplaceSteps& steps) {
  std::random_device random;
  FilePath temp;
  int fd = -1;
  // A name another writer (or a crash) left behind is not reused.
  for (int attempt = 0; attempt < 4 && fd < 0; ++attempt) {
    temp = file + NativeText(".new" + std::to_string(random() % 1000000));
    fd = steps.Create(temp);
  }
  if (fd < 0) return false;
  bool ok = steps.Write(fd, content) && steps.Sync(fd);
  ok = steps.Close(fd) && ok;  // closed on every path; a failed close may have lost the bytes
  ok = ok && steps.Rename(temp, file);
  if (!ok) {
    steps.Remove(temp);
    return false;
  }
  return steps.SyncFolderOf(file);
}

}  // namespace qb
