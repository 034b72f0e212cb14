// Operation 9: every occurrence of the search string replaced in the whole text.
#pragma once

#include <string_view>

#include "settings/typ_ini.h"
#include "text/result_budget.h"
#include "text/sjis.h"

namespace qb {

// Reads ini.Search, ini.Replace and ini.Kubetsu (letter case matters). Line ends
// are left as they are; an empty search string gives the text back unchanged.
SjisString ReplaceText(std::string_view text, const TypIni& ini, ResultBudget budget);
inline SjisString ReplaceText(std::string_view text, const TypIni& ini) {
  return ReplaceText(text, ini, ResultBudget());
}

}  // namespace qb
