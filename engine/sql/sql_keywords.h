// The keyword table of the SQL formatter: where the text is cut, where lines break and how the
// indentation level changes.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/sql/formatter_records.h"

namespace qb {

// "keyword$level before,level after,break before,break after,normal mode", columns padded.
extern const std::array<std::string_view, 26> SqlKeywordRows;

// The 26 parsed rows, then the 7 parenthesis markers. The formatter numbers keywords from 1
// (keyword k is SqlKeywords()[k - 1]); 0 means none. Built on first use from the rows and never
// changed after.
const std::vector<TypMidSql>& SqlKeywords();

inline constexpr int kSqlKeywordCount = 33;

// The keyword number the piece scan reports for a comment's line break (sql_comment_runs.h),
// which is no entry of the table: its piece is dropped and the piece behind it starts a line.
inline constexpr int32_t kCommentBreakIndex = kSqlKeywordCount + 1;

// The table parsed from SqlKeywordRows, with the markers behind it.
std::vector<TypMidSql> BuildSqlKeywords();

// Markers that stand for parentheses (and a forced line break) while the text is cut.
inline constexpr std::string_view kMarkLe1 = "$LE1$";    // "(" of a spread sub-query
inline constexpr std::string_view kMarkRi1 = "$RI1$";    // its ")"
inline constexpr std::string_view kMarkLe2 = "$LE2$";    // "(" of another spread group
inline constexpr std::string_view kMarkRi2 = "$RI2$";    // its ")"
inline constexpr std::string_view kMarkIle1 = "$ILE1$";  // "(" of an INSERT or CREATE column list
inline constexpr std::string_view kMarkIre1 = "$IRE1$";  // its ")"
inline constexpr std::string_view kMarkReturn = "$RETURN$";  // line break, no text

}  // namespace qb
