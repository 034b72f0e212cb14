// Operation 0: SQL lines turned into statements that build the SQL in a string variable.
#pragma once

#include <string_view>

#include "settings/typ_ini.h"
#include "text/result_budget.h"
#include "text/sjis.h"

namespace qb {

// One statement per line: "H = H + K<line>K<L>", each with ini.BeforePlusCnt leading spaces,
// preceded by "H = KK<L>" when ini.FirstLineNull is set. The line is escaped by ini.Escape; with
// EscapeStyle::None its bytes are copied as they are. A line comment is carried as a block comment
// (sql_code_comments.h).
SjisString PlusSQL(std::string_view text, const TypIni& ini, ResultBudget budget);
inline SjisString PlusSQL(std::string_view text, const TypIni& ini) {
  return PlusSQL(text, ini, ResultBudget());
}

}  // namespace qb
