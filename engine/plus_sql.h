// Operation 0: SQL lines turned into statements that build the SQL in a string variable.
#pragma once

#include <string_view>

#include "engine/result_budget.h"
#include "engine/sjis.h"

namespace qb {

// One statement per line: "H = H + K<line>K<L>", each with Ini.BeforePlusCnt leading spaces,
// preceded by "H = KK<L>" when Ini.FirstLineNull is set. The line is escaped by Ini.Escape; with
// EscapeStyle::None its bytes are copied as they are. A line comment is carried as a block comment
// (sql_code_comments.h).
SjisString PlusSQL(std::string_view text, ResultBudget budget);
inline SjisString PlusSQL(std::string_view text) {
  return PlusSQL(text, ResultBudget());
}

}  // namespace qb
