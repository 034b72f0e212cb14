#include "cli/standard_streams.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace qb {

namespace {

[[noreturn]] void Fail(std::string_view verb, std::string_view name, int error) {
  throw StreamError("cannot " + std::string(verb) + " " + std::string(name) + ": " +
                    std::strerror(error));
}

}  // namespace

std::string ReadStandardInput() {
  std::string input;
  size_t size = 0;
  // A file is read straight into a string of its size; a pipe in large blocks, which the string
  // grows to hold.
  struct stat info;
  if (fstat(fileno(stdin), &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0) {
    input.resize(static_cast<size_t>(info.st_size));
  }
  for (;;) {
    if (input.size() == size) input.resize(std::max<size_t>(size * 2, size_t{1} << 20));
    const size_t n = std::fread(input.data() + size, 1, input.size() - size, stdin);
    size += n;
    if (n == 0) break;
  }
  input.resize(size);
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
