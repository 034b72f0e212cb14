#include "engine/reserved_words.h"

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

bool IsReservedWord(std::string_view word) {
  size_t low = 0, high = ReservedWords.size();  // the half-open range still in question
  while (low < high) {
    size_t middle = low + (high - low) / 2;
    int order = ReservedWords[middle].compare(word);
    if (order == 0) return true;
    if (order > 0) {
      high = middle;
    } else {
      low = middle + 1;
    }
  }
  return false;
}

}  // namespace qb
