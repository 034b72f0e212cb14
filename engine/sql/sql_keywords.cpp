#include "engine/sql/sql_keywords.h"

#include "text/text_helpers.h"

namespace qb {

const std::array<std::string_view, 26> SqlKeywordRows = {
    ",$                   0, 0,OFF,ON ,ON ", " SELECT $            0, 1,OFF,ON ,ON ",
    " DISTINCT $         -1, 1,OFF,ON ,ON ", " DISTINCTROW $      -1, 1,OFF,ON ,ON ",
    " UNION $            -1, 0,ON ,ON ,ON ", " ALL $               0, 0,OFF,ON ,ON ",
    " FROM $             -1, 1,ON ,ON ,ON ", " GROUP BY $         -1, 1,ON ,ON ,ON ",
    " ORDER BY $         -1, 1,ON ,ON ,ON ", " HAVING $           -1, 1,ON ,ON ,ON ",
    " FOR UPDATE OF $    -1, 1,ON ,ON ,ON ", " NOWAIT $           -1, 1,ON ,ON ,ON ",
    " WHERE $            -1, 1,ON ,ON ,ON ", " AND $               0, 0,OFF,ON ,ON ",
    " OR $                0, 0,OFF,ON ,ON ", " ON $                0, 0,OFF,ON ,ON ",
    " INSERT INTO $       0, 0,OFF,OFF,ON ", " SET $               0, 1,OFF,ON ,ON ",
    " LEFT JOIN $         0, 0,ON ,OFF,ON ", " INNER JOIN $        0, 0,ON ,OFF,ON ",
    " RIGHT JOIN $        0, 0,ON ,OFF,ON ", " VALUES $            0, 0,ON ,OFF,ON ",
    " DELETE $            0, 1,OFF,ON ,ON ", " PIVOT $            -1, 1,ON ,ON ,ON ",
    "($                   0, 0,ON ,OFF,OFF", ")$                   0, 0,ON ,OFF,OFF",
};

namespace {

TypMidSql Marker(std::string_view text, int32_t levelBefore, int32_t levelAfter, bool breakAfter) {
  TypMidSql entry;
  entry.Text = SjisString(text);
  entry.KeyLen = static_cast<int32_t>(text.size());
  entry.LevelBefore = levelBefore;
  entry.LevelAfter = levelAfter;
  entry.BreakBefore = true;
  entry.BreakAfter = breakAfter;
  entry.NormalMode = true;
  return entry;
}

bool IsOn(std::string_view column) {
  return AsciiUpper(Trim(column)) == "ON";
}

}  // namespace

std::vector<TypMidSql> BuildSqlKeywords() {
  std::vector<TypMidSql> table;
  table.reserve(kSqlKeywordCount);
  for (std::string_view row : SqlKeywordRows) {
    SjisString keyword = NthField(row, 1, "$");
    SjisString columns = NthField(row, 2, "$");
    if (Trim(keyword).empty()) continue;
    TypMidSql entry;
    entry.Text = keyword;
    entry.KeyLen = static_cast<int32_t>(keyword.size());
    entry.KeyWord = NthField(keyword, 2, " ");
    entry.LevelBefore = ToIntOrZero(Trim(NthField(columns, 1, ",")));
    entry.LevelAfter = ToIntOrZero(Trim(NthField(columns, 2, ",")));
    entry.BreakBefore = IsOn(NthField(columns, 3, ","));
    entry.BreakAfter = IsOn(NthField(columns, 4, ","));
    entry.NormalMode = IsOn(NthField(columns, 5, ","));
    table.push_back(std::move(entry));
  }
  table.push_back(Marker(kMarkLe1, 0, 0, false));
  table.push_back(Marker(kMarkRi1, -1, 0, false));
  table.push_back(Marker(kMarkLe2, 0, 1, true));
  table.push_back(Marker(kMarkRi2, -1, 0, true));
  table.push_back(Marker(kMarkIle1, 0, 1, true));
  table.push_back(Marker(kMarkIre1, -1, 0, true));
  table.push_back(Marker(kMarkReturn, 0, 0, false));
  return table;
}

const std::vector<TypMidSql>& SqlKeywords() {
  static const std::vector<TypMidSql> table = BuildSqlKeywords();
  return table;
}

}  // namespace qb
