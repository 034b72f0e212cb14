// Operation 8: a Select Case skeleton with one Case per Const declaration.
#pragma once

#include <string_view>

#include "engine/result_budget.h"
#include "engine/sjis.h"

namespace qb {

// Reads Ini.BeforePlusCnt (indentation step and tab width; 0 or less gives no spaces) as it is
// now. A text without "Const " gives the empty text.
SjisString CaseMaker(std::string_view text, ResultBudget budget);
inline SjisString CaseMaker(std::string_view text) {
  return CaseMaker(text, ResultBudget());
}

}  // namespace qb
