// Operation 4: the comment mark put in front of and/or behind every line.
#pragma once

#include <string_view>

#include "settings/typ_ini.h"
#include "text/result_budget.h"
#include "text/sjis.h"
#include "text/text_sink.h"

namespace qb {

// Reads ini.Comment, ini.CommentBefore and ini.CommentAfter.
void PlusComment(std::string_view text, const TypIni& ini, ResultBudget budget, TextSink& out);
inline SjisString PlusComment(std::string_view text, const TypIni& ini, ResultBudget budget) {
  return CollectText([&](TextSink& out) { PlusComment(text, ini, budget, out); });
}
inline SjisString PlusComment(std::string_view text, const TypIni& ini) {
  return PlusComment(text, ini, ResultBudget());
}

}  // namespace qb
