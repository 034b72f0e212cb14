// Operation 4: the comment mark put in front of and/or behind every line.
#pragma once

#include <string_view>

#include "engine/result_budget.h"
#include "engine/sjis.h"

namespace qb {

// Reads Ini.Comment, Ini.CommentBefore and Ini.CommentAfter as they are now.
SjisString PlusComment(std::string_view text, ResultBudget budget);
inline SjisString PlusComment(std::string_view text) {
  return PlusComment(text, ResultBudget());
}

}  // namespace qb
