// The names behind AS in a SELECT list put in one column.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/sql/sql_pieces.h"
#include "settings/typ_ini.h"
#include "text/result_budget.h"

namespace qb {

// Spaces to insert into one piece's line (LineOf) in front of its " AS ".
struct AsPadding {
  size_t piece;
  size_t at;  // offset in the line, indentation included
  size_t spaces;
};

// For the pieces of every SELECT list (from a piece with "SELECT " to one with "FROM "), the
// padding in front of " AS " that makes every AS start in the same column: the smallest multiple
// of the indentation step that lies at least two steps past the widest line narrower than
// ini.MaxKetasuAS. A step of 0 or less counts as 1. The lines are LineOf(pieces, p, step,
// blank); the padding comes in the order of the pieces and is counted in budget.
std::vector<AsPadding> AlignAsFields(const SqlPieces& pieces, int32_t step, std::string_view blank,
                                     const TypIni& ini, ResultBudget& budget);

}  // namespace qb
