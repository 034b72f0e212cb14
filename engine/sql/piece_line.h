// A piece of the formatted SQL as its line shows it: indented by its level, and with the line-end
// blank behind it where it does not end in a space.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/sql/sql_pieces.h"

namespace qb {

struct PieceLine {
  size_t indent;           // spaces in front
  std::string_view text;   // the piece's own text
  std::string_view blank;  // behind it: the line-end blank or nothing

  size_t size() const { return indent + text.size() + blank.size(); }
  // The byte k places from the end (1 is the last), k <= size().
  char FromEnd(size_t k) const {
    if (k <= blank.size()) return blank[blank.size() - k];
    k -= blank.size();
    return k <= text.size() ? text[text.size() - k] : ' ';
  }
  bool EndsWithCrLf() const { return size() >= 2 && FromEnd(2) == '\r' && FromEnd(1) == '\n'; }
};

// step: the indentation step in use; a step of 0 or less indents nothing, also where the level
// is negative. An empty text that gets indentation ends in a space already.
inline PieceLine LineOf(int32_t level, std::string_view text, int32_t step,
                        std::string_view blank) {
  const int64_t spaces = step > 0 ? int64_t{level} * step : 0;
  const bool blankBehind = text.empty() ? spaces <= 0 : text.back() != ' ';
  return {spaces > 0 ? static_cast<size_t>(spaces) : 0, text,
          blankBehind ? blank : std::string_view()};
}

inline PieceLine LineOf(const SqlPieces& pieces, size_t p, int32_t step, std::string_view blank) {
  return LineOf(pieces.Level(p), pieces.Text(p), step, blank);
}

}  // namespace qb
