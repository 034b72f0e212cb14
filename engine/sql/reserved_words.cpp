#include "engine/sql/reserved_words.h"

#include <cstdint>

namespace qb {

const std::array<std::string_view, 100> ReservedWords = {
    "ABS",         "ALL",        "ALTER",    "AND",     "AS",       "ASC",       "AVG",
    "BIT",         "BLOB",       "BY",       "CHAR",    "CLOB",     "COMMIT",    "CREATE",
    "CURRENCY",    "DATE",       "DATETIME", "DECODE",  "DELETE",   "DESC",      "DISTINCT",
    "DISTINCTROW", "DROP",       "EXISTS",   "FIRST",   "FLOAT",    "FLOOR",     "FOR",
    "FROM",        "GRANT",      "GREATEST", "GROUP",   "HAVING",   "IMAGE",     "IN",
    "INDEX",       "INNER",      "INSERT",   "INSTR",   "INT",      "INTEGER",   "INTO",
    "IS",          "JOIN",       "LEAST",    "LEFT",    "LENGTH",   "LOCK",      "LONG",
    "LOWER",       "LPAD",       "LTRIM",    "MAX",     "MIN",      "MOD",       "MONEY",
    "NOT",         "NOWAIT",     "NULL",     "NUMBER",  "NVL",      "NVL2",      "OF",
    "ON",          "OR",         "ORDER",    "PIVOT",   "REAL",     "REPLACE",   "ROLLBACK",
    "ROUND",       "RPAD",       "RTRIM",    "SELECT",  "SEQUENCE", "SET",       "SMALLDATETIME",
    "SMALLINT",    "SMALLMONEY", "STRING",   "SUBSTR",  "SUM",      "SYSDATE",   "TABLE",
    "TEXT",        "TINYINT",    "TOP",      "TO_CHAR", "TO_DATE",  "TO_NUMBER", "TRANSFORM",
    "TRANSLATE",   "TRUNC",      "TRUNCATE", "UNION",   "UPDATE",   "VALUES",    "VARCHAR",
    "VARCHAR2",    "WHERE",
};

namespace {

// For every first byte, the range of the list that begins with it: a handful of words to compare.
struct FirstByteRanges {
  FirstByteRanges() {
    for (size_t i = ReservedWords.size(); i-- > 0;) {
      const auto first = static_cast<unsigned char>(ReservedWords[i][0]);
      begin[first] = static_cast<uint8_t>(i);
      if (end[first] == 0) end[first] = static_cast<uint8_t>(i + 1);
    }
  }
  uint8_t begin[256] = {}, end[256] = {};
};

}  // namespace

bool IsReservedWord(std::string_view word) {
  if (word.empty()) return false;
  static const FirstByteRanges ranges;
  const auto first = static_cast<unsigned char>(word[0]);
  for (size_t i = ranges.begin[first]; i < ranges.end[first]; ++i) {
    const std::string_view w = ReservedWords[i];
    if (w.size() != word.size()) continue;
    size_t k = 1;
    while (k < w.size() && w[k] == word[k]) ++k;
    if (k == w.size()) return true;
  }
  return false;
}

}  // namespace qb
