#include "cli/cli_line_ends.h"

#include <cstring>

namespace qb {

std::string_view OutputLineEnd(CliEol eol, std::string_view input) {
  switch (eol) {
    case CliEol::CrLf:
      return "\r\n";
    case CliEol::Lf:
      return "\n";
    case CliEol::Input:
      break;
  }
  // CR and LF are the same bytes in UTF-8 and cp932, and never a cp932 trail byte.
  const size_t end = input.find_first_of("\r\n");
  if (end == std::string_view::npos) return "\r\n";
  if (input[end] == '\n') return "\n";
  return end + 1 < input.size() && input[end + 1] == '\n' ? "\r\n" : "\r";
}

void ConvertCrLf(std::string& text, std::string_view lineEnd) {
  if (lineEnd == "\r\n") return;
  // lineEnd is one byte: the text only shrinks, so it is rewritten in place.
  const char replacement = lineEnd.front();
  size_t to = 0;
  for (size_t from = 0; from < text.size();) {
    const void* cr = std::memchr(text.data() + from, '\r', text.size() - from);
    const size_t at =
        cr ? static_cast<size_t>(static_cast<const char*>(cr) - text.data()) : text.size();
    if (to != from) std::memmove(text.data() + to, text.data() + from, at - from);
    to += at - from;
    if (at == text.size()) break;
    if (at + 1 < text.size() && text[at + 1] == '\n') {
      text[to++] = replacement;
      from = at + 2;
    } else {
      text[to++] = '\r';
      from = at + 1;
    }
  }
  text.resize(to);
}

}  // namespace qb
