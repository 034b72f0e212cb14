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

InputBytes ReadStandardInput() {
  InputBytes input;
  size_t capacity = 0, size = 0;
  auto grow = [&](size_t bytes) {
    LargeBuffer bigger(bytes);
    if (size > 0) std::memcpy(bigger.data(), input.data_.data(), size);
    input.data_ = std::move(bigger);
    capacity = bytes;
  };
  // A file is read straight into memory of its size; a pipe in large blocks, which the memory
  // grows to hold.
  struct stat info;
  if (fstat(fileno(stdin), &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0) {
    grow(static_cast<size_t>(info.st_size));
  }
  // Once the memory is full, a small block finds out whether more follows, so that a file read
  // to its end never doubles it.
  char probe[1 << 16];
  for (;;) {
    if (size < capacity) {
      const size_t n = std::fread(input.data_.data() + size, 1, capacity - size, stdin);
      size += n;
      if (n == 0) break;
      continue;
    }
    const size_t n = std::fread(probe, 1, sizeof probe, stdin);
    if (n == 0) break;
    grow(std::max(size * 2, size + n + (size_t{1} << 20)));
    std::memcpy(input.data_.data() + size, probe, n);
    size += n;
  }
  input.size_ = size;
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
