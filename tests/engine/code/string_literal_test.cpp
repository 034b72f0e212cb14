// Escaping by table (VB and Pascal double the delimiter; no compiler for VB runs here), and
// lines of real code read back by minus-sql.
#include <gtest/gtest.h>

#include "engine/code/code_literal_lines.h"
#include "engine/code/minus_sql.h"
#include "engine/code/plus_sql.h"
#include "engine/code/string_literal.h"
#include "settings/profile_choice.h"
#include "tests/support/sjis_text.h"

namespace qb {
namespace {

using test::Sjis;

constexpr EscapeStyle kNone = EscapeStyle::None, kDoubled = EscapeStyle::Doubled,
                      kBackslash = EscapeStyle::Backslash;

TEST(StringLiteral, EscapeByTable) {
  struct Case {
    std::string text;
    std::string k;
    EscapeStyle style;
    std::string want;
  } cases[] = {
      // VB: only the delimiter is doubled; a backslash is an ordinary character.
      {"WHERE N = \"X\"", "\"", kDoubled, "WHERE N = \"\"X\"\""},
      {"COLLATE \"C\"", "\"", kDoubled, "COLLATE \"\"C\"\""},
      {"\"\"", "\"", kDoubled, "\"\"\"\""},
      {"a\\b 'c'", "\"", kDoubled, "a\\b 'c'"},
      // Pascal: the same with single quotes.
      {"WHERE s = 'it''s'", "'", kDoubled, "WHERE s = ''it''''s''"},
      // The C family: a backslash before the delimiter and before every backslash.
      {"E'\\\\' \"q\"", "\"", kBackslash, "E'\\\\\\\\' \\\"q\\\""},
      {"'x'", "'", kBackslash, "\\'x\\'"},
      {"a\\", "\"", kBackslash, "a\\\\"},
      // A trail byte "\" (0x5C) belongs to its character: 表 and ソ stay as they are.
      {Sjis("表\""), "\"", kBackslash, Sjis("表\\\"")},
      {Sjis("ソ\\"), "\"", kBackslash, Sjis("ソ\\\\")},
      // A longer delimiter as a whole.
      {"a<<b", "<<", kDoubled, "a<<<<b"},
      {"a<<b\\", "<<", kBackslash, "a\\<<b\\\\"},
      // None: the old copy.
      {"\"\\", "\"", kNone, "\"\\"},
      {"\"", "", kDoubled, "\""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EscapeLiteral(c.text, c.k, c.style), c.want) << c.text;
    if (c.style == kNone || c.k.empty()) continue;  // nothing to read back by
    bool found;
    // Written into a literal, the text reads back.
    EXPECT_EQ(ReadLiterals(c.k + c.want + c.k, c.k, c.style, found), c.text) << c.text;
  }
}

TEST(StringLiteral, ReadLiteralsOfRealCode) {
  struct Case {
    const char* line;
    const char* k;
    EscapeStyle style;
    const char* want;
    bool found;
  } cases[] = {
      {"sb.Append(\"a\").Append(\"b\");", "\"", kBackslash, "ab", true},
      {"s = s & \"x \" & _", "\"", kDoubled, "x ", true},
      {"\"a\" + \"b\"", "\"", kBackslash, "ab", true},
      {"StrSQL = \"a \"\"q\"\" b\"", "\"", kDoubled, "a \"q\" b", true},
      {"StrSQL = \"\"", "\"", kDoubled, "", true},
      {"x = \"\"\"\"", "\"", kDoubled, "\"", true},
      {"sql += \"say \\\"hi\\\" \\\\ \\n\";", "\"", kBackslash, "say \"hi\" \\ \\n", true},
      {"$sql = $sql . 'it\\'s';", "'", kBackslash, "it's", true},
      {"StrSQL := StrSQL + 'it''s';", "'", kDoubled, "it's", true},
      {"x = \"open", "\"", kBackslash, "open", true},  // not closed: to the end of the line
      {"x = \"ends in \\", "\"", kBackslash, "ends in \\", true},
      {"' comment with no literal", "\"", kDoubled, "", false},
      {"\x95\x5c\"x\"", "\"", kBackslash, "x", true},  // 表 before the literal
      {"", "\"", kBackslash, "", false},
  };
  for (const auto& c : cases) {
    bool found;
    EXPECT_EQ(ReadLiterals(c.line, c.k, c.style, found), c.want) << c.line;
    EXPECT_EQ(found, c.found) << c.line;
  }
}

// Plain runs are passed over many bytes at a time: a delimiter, an escape and a double-byte
// character (表, whose trail byte is a backslash) at every place in a block and across its end.
TEST(StringLiteral, ReadLiteralsWithStopsAnywhereInLongLines) {
  for (size_t n = 0; n < 40; ++n) {
    const std::string pad(n, ' '), text(n, 'a');
    bool found;
    EXPECT_EQ(ReadLiterals(pad + "x = \"" + text + "\x95\x5c\"\"b\" " + pad, "\"", kDoubled, found),
              text + "\x95\x5c\"b")
        << n;
    EXPECT_EQ(ReadLiterals(pad + "x = \"" + text + "\x95\x5c\\\"\\\\" + pad + "\"", "\"",
                           kBackslash, found),
              text + "\x95\x5c\"\\" + pad)
        << n;
  }
}

TEST(StringLiteral, LinesWithoutLiteralDroppedOnlyWhenTheyNameTheVariable) {
  std::vector<SjisString> lines = {
      "    Dim StrSQL As String",
      "    StrSQL = \"\"",
      "    StrSQL = StrSQL & \"SELECT a \" & _",
      "        \"FROM t\"",
      "    cmd = New X(StrSQL)",
      "End Sub",
      "WHERE StrSQLx = 1",
      "",
      "  ORDER BY a",
  };
  std::vector<SjisString> want = {"", "SELECT a ",   "FROM t", "End Sub", "WHERE StrSQLx = 1",
                                  "", "  ORDER BY a"};
  EXPECT_EQ(LiteralTextOfLines(lines, "\"", "StrSQL", kDoubled), want);
  EXPECT_TRUE(NamesVariable("$sql .= $x;", "$sql"));
  EXPECT_FALSE(NamesVariable("$sqlx", "$sql"));
  EXPECT_FALSE(NamesVariable("a$sql", "$sql"));
  EXPECT_TRUE(NamesVariable("sb.Append(x)", "sb"));
  EXPECT_FALSE(NamesVariable("anything", ""));
}

TEST(StringLiteral, PlusAndMinusSqlUnderAProfile) {
  TypIni ini;
  ASSERT_TRUE(SelectProfile(ini, "java"));
  EXPECT_EQ(PlusSQL("SELECT \"Order\"\r\nFROM t WHERE p = '\\';", ini),
            "    sql = \"\";\r\n"
            "    sql = sql + \"SELECT \\\"Order\\\" \";\r\n"
            "    sql = sql + \"FROM t WHERE p = '\\\\'\";\r\n");
  EXPECT_EQ(MinusSQL("String sql = new String();\r\nsql = sql + \"a\" + \"b\"; // \r\n}\r\n", ini),
            "ab\r\n}\r\n");
  ASSERT_TRUE(SelectProfile(ini, "VB.NET/VBA"));
  EXPECT_EQ(PlusSQL("WHERE N = \"X\";", ini),
            "    StrSQL = \"\"\r\n    StrSQL = StrSQL + \"WHERE N = \"\"X\"\"\"\r\n");
}

}  // namespace
}  // namespace qb
