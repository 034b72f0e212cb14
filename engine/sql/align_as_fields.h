// The names behind AS in a SELECT list put in one column.
#pragma once

#include <vector>

#include "engine/sql/formatter_records.h"
#include "settings/typ_ini.h"
#include "text/result_budget.h"

namespace qb {

// For the pieces of every SELECT list (from a piece with "SELECT " to one with "FROM "), pads
// in front of " AS " so that every AS starts in the same column: the smallest multiple of the
// indentation step that lies at least two steps past the widest line narrower than
// ini.MaxKetasuAS. A step of 0 or less counts as 1. Changes Text of the pieces in place and
// counts the padding in budget.
void AlignAsFields(std::vector<TypMidSql>& pieces, const TypIni& ini, ResultBudget& budget);

}  // namespace qb
