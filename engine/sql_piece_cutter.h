// The formatter's cutting step: the marked SQL text cut into pieces at the keywords.
#pragma once

#include <vector>

#include "engine/sjis.h"
#include "engine/u_types.h"

namespace qb {

// Repeats MarkLeadingParen and NextPiece on the rest of the text until only blanks remain; every
// piece that is not blank becomes a copy of its keyword's entry with NormalizePiece of its text.
// Its cost grows linearly with the text.
std::vector<TypMidSql> CutSqlPieces(SjisString text);

}  // namespace qb
