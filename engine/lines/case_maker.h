// Operation 8: a Select Case skeleton with one Case per Const declaration.
#pragma once

#include <string_view>

#include "settings/typ_ini.h"
#include "text/result_budget.h"
#include "text/sjis.h"

namespace qb {

// Reads ini.BeforePlusCnt (indentation step and tab width; 0 or less gives no spaces). A text
// without "Const " gives the empty text.
SjisString CaseMaker(std::string_view text, const TypIni& ini, ResultBudget budget);
inline SjisString CaseMaker(std::string_view text, const TypIni& ini) {
  return CaseMaker(text, ini, ResultBudget());
}

}  // namespace qb
