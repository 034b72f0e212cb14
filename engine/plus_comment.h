// Operation 4: the comment mark put in front of and/or behind every line.
#pragma once

#include <string_view>

#include "engine/result_budget.h"
#include "engine/sjis.h"
#include "settings/typ_ini.h"

namespace qb {

// Reads ini.Comment, ini.CommentBefore and ini.CommentAfter.
SjisString PlusComment(std::string_view text, const TypIni& ini, ResultBudget budget);
inline SjisString PlusComment(std::string_view text, const TypIni& ini) {
  return PlusComment(text, ini, ResultBudget());
}

}  // namespace qb
