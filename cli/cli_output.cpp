#include "cli/cli_output.h"

#include <utility>

#include "cli/cli_line_ends.h"
#include "text/sjis.h"
#include "text/unicode_text.h"

namespace qb {

namespace {

// Where the last whole character of the bytes ends: before a lead byte that ends them. The bytes
// start where a character does, and from is one such place.
size_t WholeCharactersEnd(std::string_view bytes, size_t from) {
  size_t i = from;
  while (i < bytes.size()) {
    i = AsciiRunEnd(bytes, i);
    if (i == bytes.size()) break;
    i += IsLeadByte(static_cast<unsigned char>(bytes[i])) ? 2 : 1;
  }
  return i > bytes.size() ? bytes.size() - 1 : bytes.size();
}

}  // namespace

CliOutput::CliOutput(std::string_view lineEnd, CliText& text, CliWrite write)
    : lineEnd_(lineEnd), text_(text), write_(std::move(write)) {}

void CliOutput::Put(std::string_view piece) {
  std::string_view bytes = piece;
  if (!held_.empty()) {
    joined_.assign(held_).append(piece);
    held_.clear();
    bytes = joined_;
  }
  size_t end = bytes.size();
  // A CR is never a trail byte: one at the end may start a CR LF.
  if (lineEnd_ != "\r\n" && end > 0 && bytes[end - 1] == '\r') --end;
  const std::string_view whole = bytes.substr(0, end);
  // ASCII is the same bytes in UTF-8.
  const size_t ascii = text_.ConvertsOut() ? AsciiRunEnd(whole, 0) : end;
  if (ascii < end) end = WholeCharactersEnd(whole, ascii);
  held_.assign(bytes.substr(end));
  Convert(bytes.substr(0, end), ascii >= end);
}

void CliOutput::Finish() {
  std::string rest;
  rest.swap(held_);
  Convert(rest, false);
}

void CliOutput::Convert(std::string_view complete, bool ascii) {
  if (complete.empty()) return;
  if (lineEnd_ != "\r\n") {
    lines_.assign(complete);
    ConvertCrLf(lines_, lineEnd_);
    complete = lines_;
  }
  if (text_.ConvertsOut() && !ascii) {
    write_(text_.OutPiece(complete));
  } else {
    write_(complete);
  }
}

}  // namespace qb
