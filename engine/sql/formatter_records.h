// The SQL formatter's records: a keyword of the table (and a piece of text being laid out), and
// one line of a SELECT list waiting for its AS to be aligned.
#pragma once

#include <cstdint>

#include "text/sjis.h"

namespace qb {

struct TypMidSql {
  SjisString Text;           // as matched: " FROM " with its spaces, "," or "$LE1$" bare
  int32_t KeyLen = 0;        // byte length of Text in the table
  SjisString KeyWord;        // first word of a word keyword ("GROUP"); empty otherwise
  int32_t LevelBefore = 0;   // added to the running level before the piece
  int32_t LevelAfter = 0;    // added after it
  bool BreakBefore = false;  // cut, and a line break, in front of the keyword
  bool BreakAfter = false;   // cut, and a line break, behind it
  bool NormalMode = false;   // recognised also when forced line breaks are off
  bool LevelFixed = false;
  int32_t IndentLevel = 0;

  bool operator==(const TypMidSql&) const = default;
};

struct TypSaitekika {
  SjisString LineText;     // the piece's text when it was collected
  int32_t PieceIndex = 0;  // into the pieces
  int32_t AsColumn = 0;    // 1-based byte column of "AS", or the length plus 2 without one
  bool HasAs = false;
};

}  // namespace qb
