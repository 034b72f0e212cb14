#include "settings/multi_line_value.h"

#include <array>

namespace qb {

namespace {

// The marks' names between their two "$". No name is the start of another, and "$" (0x24) is
// never a trail byte, so the marks can be found byte by byte.
constexpr std::array<std::string_view, 4> kMarkNames = {"RETURN", "CR", "LF", "DOLLAR"};
constexpr std::array<std::string_view, 4> kMarkTexts = {"\r\n", "\r", "\n", "$"};

// True when the "$" at text[i] would be read back as the start of a mark: a name follows it,
// and behind the name comes a byte that is written as "$" or as a mark beginning with "$".
bool DollarNeedsEscape(std::string_view text, size_t i) {
  for (std::string_view name : kMarkNames) {
    size_t end = i + 1 + name.size();
    if (end < text.size() && text.compare(i + 1, name.size(), name) == 0) {
      char next = text[end];
      if (next == '$' || next == '\r' || next == '\n') return true;
    }
  }
  return false;
}

}  // namespace

SjisString EncodeMultiLine(std::string_view text) {
  SjisString out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      out += "$RETURN$";
      ++i;
    } else if (c == '\r') {
      out += "$CR$";
    } else if (c == '\n') {
      out += "$LF$";
    } else if (c == '$' && DollarNeedsEscape(text, i)) {
      out += "$DOLLAR$";
    } else {
      out += c;
    }
  }
  return out;
}

SjisString DecodeMultiLine(std::string_view stored) {
  SjisString out;
  out.reserve(stored.size());
  size_t i = 0;
  while (i < stored.size()) {
    if (stored[i] == '$') {
      bool matched = false;
      for (size_t m = 0; m < kMarkNames.size() && !matched; ++m) {
        std::string_view name = kMarkNames[m];
        size_t close = i + 1 + name.size();
        if (close < stored.size() && stored[close] == '$' &&
            stored.compare(i + 1, name.size(), name) == 0) {
          out += kMarkTexts[m];
          i = close + 1;
          matched = true;
        }
      }
      if (matched) continue;
    }
    out += stored[i++];
  }
  return out;
}

}  // namespace qb
