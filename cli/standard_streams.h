// Standard input read to its end and output written out, with every failure told.
#pragma once

#include <cstdio>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "cli/large_buffer.h"

namespace qb {

// A read or write of a standard stream failed; the message names the stream and the cause.
class StreamError : public std::runtime_error {
 public:
  explicit StreamError(const std::string& message) : std::runtime_error(message) {}
};

// The bytes of a whole input, in memory that was never cleared first: a large input is written
// once, by the read.
class InputBytes {
 public:
  std::string_view View() const { return {data_.data(), size_}; }
  std::span<char> Bytes() { return {data_.data(), size_}; }

 private:
  friend InputBytes ReadStandardInput();
  LargeBuffer data_;
  size_t size_ = 0;
};

// The whole of standard input. Throws StreamError when a read fails (standard input a folder,
// say), std::bad_alloc when the input does not fit in memory.
InputBytes ReadStandardInput();

// Writes the bytes and flushes the stream; throws StreamError when either fails (a full disk).
void WriteStream(std::FILE* stream, std::string_view bytes, std::string_view name);

// Closes standard output, whose last buffered bytes may only fail to reach the disk now.
void CloseStandardOutput();

}  // namespace qb
