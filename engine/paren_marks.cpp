#include "engine/paren_marks.h"

#include <cstdint>

#include "engine/next_piece.h"
#include "engine/sql_comment_runs.h"
#include "engine/sql_keywords.h"
#include "settings/typ_ini.h"

namespace qb {

SjisString WrapParen(std::string_view text, std::string_view open, std::string_view close) {
  if (text.empty() || text[0] != '(') return SjisString(text);
  int64_t count = 0;
  char quote = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (quote != 0) {
      if (c == quote) quote = 0;
      continue;
    }
    if (c == '\'' || c == '"') {
      quote = c;
    } else if (c == '(') {
      ++count;
    } else if (c == ')' && --count == 0) {
      SjisString out;
      out.reserve(text.size() + open.size() + close.size());
      out.append(open).append(text.substr(1, i - 1)).append(close).append(text.substr(i + 1));
      return out;
    }
  }
  return SjisString(text);
}

SjisString MarkLeadingParen(std::string_view text, const TypIni& ini) {
  size_t blanks = 0;
  while (blanks < text.size() && text[blanks] != kCommentBreak &&
         IsBlank(static_cast<unsigned char>(text[blanks]))) {
    ++blanks;
  }
  std::string_view group = text.substr(blanks);
  SjisString out(blanks, ' ');
  if (group.empty() || group[0] != '(') return out.append(group);
  NextPieceResult first = NextPiece(group.substr(1), ini);
  if (AsciiUpper(Trim(first.pieceText)) != "SELECT") {
    return out.append(WrapParen(group, kMarkLe2, kMarkRi2));
  }
  size_t q = 1 + first.piece.size();  // behind the SELECT piece
  NextPieceResult second = NextPiece(group.substr(q), ini);
  if (AsciiUpper(Trim(second.pieceText)) == "DISTINCT") q += second.piece.size();
  bool spread = true;
  if (!ini.KyoseiKaigyo && ini.AutoKaigyo) {
    spread = group.substr(q, kAutoBreakBlanks) == std::string_view("    ");
  }
  return out.append(spread ? WrapParen(group, kMarkLe1, kMarkRi1) : SjisString(group));
}

}  // namespace qb
