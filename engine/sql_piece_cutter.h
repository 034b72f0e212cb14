// The formatter's cutting step: the marked SQL text cut into pieces at the keywords.
#pragma once

#include <vector>

#include "engine/piece_scanner.h"
#include "engine/sjis.h"
#include "engine/u_types.h"
#include "settings/typ_ini.h"

namespace qb {

// Repeats MarkLeadingParen and NextPiece on the rest of the text until only blanks remain; every
// piece that is not blank becomes a copy of its keyword's entry with NormalizePiece of its text.
// Its cost grows linearly with the text.
std::vector<TypMidSql> CutSqlPieces(SjisString text, const TypIni& ini);

// The same with the keyword matcher of SqlKeywords in the current mode made once by the caller
// (a script cuts many statements).
std::vector<TypMidSql> CutSqlPieces(SjisString text, const KeywordMatcher& matcher,
                                    const TypIni& ini);

}  // namespace qb
