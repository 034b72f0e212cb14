// SQL text made from fuzz bytes, each byte choosing a token: keywords in any case, names,
// quoted runs (some spanning lines), comments of both kinds (some holding quotes, parentheses,
// ";" or "*/"), tabs, VT and FF, LF, CR and CR LF line ends, several statements, and double-byte
// characters whose trail byte looks like ASCII. No marker strings: those are cut as markers.
#pragma once

#include <iterator>
#include <string>
#include <string_view>

namespace qb {

inline std::string GeneratedSql(std::string_view bytes) {
  static const char* const kTokens[] = {
      "select",
      "SELECT",
      "from",
      "FROM",
      "where",
      "and",
      "or",
      "on",
      "group by",
      "GROUP\r\nBY",
      "order by",
      "having",
      "union",
      "all",
      "distinct",
      "insert into",
      "values",
      "update",
      "set",
      "delete",
      "left join",
      "inner join",
      "with",
      "as",
      "create table",
      "transform",
      "pivot",
      "in",
      "case",
      "when",
      "then",
      "end",
      "a",
      "bb",
      "t.x",
      "count_order",
      "42",
      "(",
      ")",
      ",",
      ";",
      "=",
      "<=",
      "'x, y'",
      "'a\r\nb'",
      "'p\nq'",
      "\"Id\"",
      "'",
      "\"",
      "-- c",
      "-- a, b FROM 'x ( ;",
      "--",
      "/* x */",
      "/* (a; 'b */",
      "/* a\r\n  b */",
      "/* \n */",
      "/*",
      "*/",
      "--*/",
      "\t",
      "\v",
      "\f",
      " ",
      "    ",
      "\r\n",
      "\n",
      "\r",
      "\r\n    ",
      ";\r\n",
      "\x83\x40",
      "\x83s",
      "\x95\x5c",
      "\x83(",
      "\x81\x5c",
      "\x82\xa0",
      "(SELECT     ",
  };
  std::string text;
  for (unsigned char b : bytes) {
    text += kTokens[b % std::size(kTokens)];
    if (b & 0x80) text += ' ';
  }
  return text;
}

}  // namespace qb
