// Operation 9: every occurrence of the search string replaced in the whole text.
#pragma once

#include <string_view>

#include "engine/result_budget.h"
#include "engine/sjis.h"

namespace qb {

// Reads Ini.Search, Ini.Replace and Ini.Kubetsu (letter case matters) as they are now. Line ends
// are left as they are; an empty search string gives the text back unchanged.
SjisString ReplaceText(std::string_view text, ResultBudget budget);
inline SjisString ReplaceText(std::string_view text) {
  return ReplaceText(text, ResultBudget());
}

}  // namespace qb
