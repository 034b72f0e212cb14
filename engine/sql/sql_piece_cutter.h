// The formatter's cutting step: the marked SQL text cut into pieces at the keywords.
#pragma once

#include "engine/sql/formatter_records.h"
#include "engine/sql/piece_scanner.h"
#include "engine/sql/sql_pieces.h"
#include "settings/typ_ini.h"
#include "text/sjis.h"

namespace qb {

// Cuts the text piece by piece until only blanks remain. Each step works on the rest of the text:
// - Its leading blanks become spaces (up to a comment's line break), and a parenthesis group that
//   starts it is marked: a sub-query (its first piece SELECT, perhaps followed by DISTINCT) with
//   "$LE1$"/"$RI1$", any other group with "$LE2$"/"$RI2$". With ini.AutoKaigyo and without
//   ini.KyoseiKaigyo a sub-query is marked only when it is laid out already: four spaces behind
//   its SELECT (or SELECT DISTINCT) piece. A group without its ")" is not marked.
// - The piece is cut in front of a BreakBefore keyword of SqlKeywords(), behind a BreakAfter one,
//   and around a keyword that starts the rest; a comment's line break cuts in front of itself at
//   any depth. Quoted runs are never cut; unless ini.KyoseiKaigyo is set, neither is text inside
//   parentheses, and only the entries of NormalMode take part.
// Every piece that is not blank is kept with its keyword's number and NormalizePiece of its text
// (ending in a space); a blank piece is dropped, and when it was a comment's line break the next
// piece gets BreakBefore. Its cost grows linearly with the text.
SqlPieces CutSqlPieces(SjisString text, const TypIni& ini);

// The same with the keyword matcher of SqlKeywords in the current mode made once by the caller
// (a script cuts many statements).
SqlPieces CutSqlPieces(SjisString text, const KeywordMatcher& matcher, const TypIni& ini);

}  // namespace qb
