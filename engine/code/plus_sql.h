// Operation 0: SQL lines turned into statements that build the SQL in a string variable.
#pragma once

#include <string_view>

#include "settings/typ_ini.h"
#include "text/result_budget.h"
#include "text/sjis.h"
#include "text/text_sink.h"

namespace qb {

// One statement per line: "H = H + K<line>K<L>", each with ini.BeforePlusCnt leading spaces,
// preceded by "H = KK<L>" when ini.FirstLineNull is set. The line is escaped by ini.Escape; with
// EscapeStyle::None its bytes are copied as they are. A line comment is carried as a block comment
// (sql_code_comments.h). A streaming sink gets nothing when the result would pass the budget.
void PlusSQL(std::string_view text, const TypIni& ini, ResultBudget budget, TextSink& out);
inline SjisString PlusSQL(std::string_view text, const TypIni& ini, ResultBudget budget) {
  return CollectText([&](TextSink& out) { PlusSQL(text, ini, budget, out); });
}
inline SjisString PlusSQL(std::string_view text, const TypIni& ini) {
  return PlusSQL(text, ini, ResultBudget());
}

}  // namespace qb
