#include "cli/cli_output.h"

#include <utility>

#include "cli/cli_line_ends.h"
#include "text/sjis.h"
#include "text/unicode_text.h"

namespace qb {

namespace {

// Where the last whole character of the bytes ends: before a lead byte that ends them. The bytes
// start where a character does. A byte that is no lead byte ends a character, so only the lead
// bytes behind the last such byte need counting: an odd number leaves the last one alone.
size_t WholeCharactersEnd(std::string_view bytes) {
  size_t leads = 0;
  while (leads < bytes.size() &&
         IsLeadByte(static_cast<unsigned char>(bytes[bytes.size() - 1 - leads]))) {
    ++leads;
  }
  return bytes.size() - leads % 2;
}

}  // namespace

CliOutput::CliOutput(std::string_view lineEnd, CliText& text, CliWrite write)
    : lineEnd_(lineEnd), text_(text), write_(std::move(write)) {}

void CliOutput::Put(std::string_view piece) {
  // A whole result handed on at once is converted a slice at a time, so that its conversion is
  // never held whole beside it.
  constexpr size_t kSlice = size_t{256} << 10;
  if (lineEnd_ != "\r\n" || text_.ConvertsOut()) {
    for (; piece.size() > kSlice; piece.remove_prefix(kSlice)) PutSlice(piece.substr(0, kSlice));
  }
  PutSlice(piece);
}

void CliOutput::PutSlice(std::string_view piece) {
  std::string_view bytes = piece;
  if (!held_.empty()) {
    joined_.assign(held_).append(piece);
    held_.clear();
    bytes = joined_;
  }
  size_t end = bytes.size();
  // A CR is never a trail byte: one at the end may start a CR LF.
  if (lineEnd_ != "\r\n" && end > 0 && bytes[end - 1] == '\r') --end;
  // A lead byte at the end waits for its trail byte when the text is converted.
  if (text_.ConvertsOut()) end = WholeCharactersEnd(bytes.substr(0, end));
  held_.assign(bytes.substr(end));
  Convert(bytes.substr(0, end));
}

void CliOutput::Finish() {
  std::string rest;
  rest.swap(held_);
  Convert(rest);
}

void CliOutput::Convert(std::string_view complete) {
  if (complete.empty()) return;
  if (lineEnd_ != "\r\n") {
    lines_.assign(complete);
    ConvertCrLf(lines_, lineEnd_);
    complete = lines_;
  }
  if (text_.ConvertsOut()) {
    write_(text_.OutPiece(complete));
  } else {
    write_(complete);
  }
}

}  // namespace qb
