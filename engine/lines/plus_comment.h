// Operation 4: the comment mark put in front of and/or behind every line.
#pragma once

#include <string_view>

#include "settings/typ_ini.h"
#include "text/result_budget.h"
#include "text/sjis.h"

namespace qb {

// Reads ini.Comment, ini.CommentBefore and ini.CommentAfter.
SjisString PlusComment(std::string_view text, const TypIni& ini, ResultBudget budget);
inline SjisString PlusComment(std::string_view text, const TypIni& ini) {
  return PlusComment(text, ini, ResultBudget());
}

}  // namespace qb
