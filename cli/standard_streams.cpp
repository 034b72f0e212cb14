#include "cli/standard_streams.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace qb {

namespace {

[[noreturn]] void Fail(std::string_view verb, std::string_view name, int error) {
  throw StreamError("cannot " + std::string(verb) + " " + std::string(name) + ": " +
                    std::strerror(error));
}

}  // namespace

std::string ReadStandardInput() {
  std::string input;
  // Large blocks, into a string sized up front when the input is a file.
  struct stat info;
  if (fstat(fileno(stdin), &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0) {
    input.reserve(static_cast<size_t>(info.st_size));
  }
  std::vector<char> block(1 << 20);
  size_t n;
  while ((n = std::fread(block.data(), 1, block.size(), stdin)) > 0) input.append(block.data(), n);
  if (std::ferror(stdin)) Fail("read", "standard input", errno);
  return input;
}

void WriteStream(std::FILE* stream, std::string_view bytes, std::string_view name) {
  errno = 0;
  if (std::fwrite(bytes.data(), 1, bytes.size(), stream) != bytes.size() ||
      std::fflush(stream) != 0) {
    Fail("write", name, errno != 0 ? errno : EIO);
  }
}

void CloseStandardOutput() {
  errno = 0;
  if (std::fclose(stdout) != 0) Fail("write", "standard output", errno != 0 ? errno : EIO);
}

}  // namespace qb
