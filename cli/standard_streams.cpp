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
  // Once the string is full, a small block finds out whether more follows, so that a file read
  // to its end never doubles the string.
  char probe[1 << 16];
  for (;;) {
    if (size < input.size()) {
      const size_t n = std::fread(input.data() + size, 1, input.size() - size, stdin);
      size += n;
      if (n == 0) break;
      continue;
    }
    const size_t n = std::fread(probe, 1, sizeof probe, stdin);
    if (n == 0) break;
    input.resize(std::max(size * 2, size + n + (size_t{1} << 20)));
    std::memcpy(input.data() + size, probe, n);
    size += n;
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
