// Operation 10: the lines lined up in columns at one or two marker strings.
#pragma once

#include <string_view>

#include "engine/result_budget.h"
#include "engine/sjis.h"

namespace qb {

// Reads Ini.Pos, Ini.Pos2 (neither trimmed) and Ini.BeforePlusCnt (the tab width; 0 or less adds
// no spaces) as they are now. Text of fewer than two lines comes back unchanged.
SjisString PosAlign(std::string_view text, ResultBudget budget);
inline SjisString PosAlign(std::string_view text) {
  return PosAlign(text, ResultBudget());
}

}  // namespace qb
