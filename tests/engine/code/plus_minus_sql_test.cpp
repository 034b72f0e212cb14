#include <gtest/gtest.h>

#include <random>

#include "engine/code/minus_sql.h"
#include "engine/code/plus_sql.h"
#include "settings/typ_ini.h"
#include "text/text_lines.h"

namespace qb {
namespace {

// The format with the escape style None: the line's bytes as they are, read back from the first
// to the last delimiter. The escape styles have their own tests.
class PlusMinusSqlTest : public ::testing::Test {
 protected:
  PlusMinusSqlTest() { ini.Escape = EscapeStyle::None; }
  TypIni ini;
};

TEST_F(PlusMinusSqlTest, PlusSqlWorkedExample) {
  const char* in = "SELECT A, B\r\n  FROM T\r\n WHERE A = 1;";
  EXPECT_EQ(PlusSQL(in, ini),
            "    StrSQL = \"\"\r\n"
            "    StrSQL = StrSQL + \"SELECT A, B\"\r\n"
            "    StrSQL = StrSQL + \"  FROM T\"\r\n"
            "    StrSQL = StrSQL + \" WHERE A = 1\"\r\n");
  ini.PlusLastSpace = true;
  EXPECT_EQ(PlusSQL(in, ini),
            "    StrSQL = \"\"\r\n"
            "    StrSQL = StrSQL + \"SELECT A, B \"\r\n"
            "    StrSQL = StrSQL + \"  FROM T \"\r\n"
            "    StrSQL = StrSQL + \" WHERE A = 1\"\r\n");
}

// The code joins its strings without line breaks: a line comment would swallow the rest.
TEST_F(PlusMinusSqlTest, PlusSqlCarriesCommentsAsBlockComments) {
  ini.FirstLineNull = false;
  ini.BeforePlusCnt = 0;
  const struct {
    const char* in;
    const char* want;
  } cases[] = {
      {"select a, -- the key\r\nb",
       "StrSQL = StrSQL + \"select a, /* the key*/\"\r\n"
       "StrSQL = StrSQL + \"b\"\r\n"},
      {"a --x */ y", "StrSQL = StrSQL + \"a /*x * / y*/\"\r\n"},
      {"'--' /* -- */ b", "StrSQL = StrSQL + \"'--' /* -- */ b\"\r\n"},
      // A line end inside a block comment becomes a space; one inside a quoted run is lost.
      {"a /* one\ntwo */ -- x\nb 'p\n--q'",
       "StrSQL = StrSQL + \"a /* one \"\r\nStrSQL = StrSQL + \"two */ /* x*/\"\r\n"
       "StrSQL = StrSQL + \"b 'p\"\r\nStrSQL = StrSQL + \"--q'\"\r\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(PlusSQL(c.in, ini), c.want) << c.in;
  // With PlusLastSpace the space goes behind the block comment, outside it.
  ini.PlusLastSpace = true;
  EXPECT_EQ(PlusSQL("a -- x  \nb", ini),
            "StrSQL = StrSQL + \"a /* x*/  \"\r\nStrSQL = StrSQL + \"b \"\r\n");
  EXPECT_EQ(PlusSQL("a -- x\nb", ini),
            "StrSQL = StrSQL + \"a /* x*/ \"\r\nStrSQL = StrSQL + \"b \"\r\n");
}

TEST_F(PlusMinusSqlTest, PlusSqlSettingsAreTrimmedAndPlacedExactly) {
  ini.Hensu = " s ";
  ini.Dainyu = "\t:=";
  ini.Kugiri = " ' ";
  ini.Renketsu = "& ";
  ini.Last = " ; ";
  ini.BeforePlusCnt = 2;
  EXPECT_EQ(PlusSQL("a\r\nb\"c", ini), "  s := '';\r\n  s := s & 'a';\r\n  s := s & 'b\"c';\r\n");
  // Empty settings contribute nothing; the spaces between them stay.
  ini.Hensu = ini.Dainyu = ini.Kugiri = ini.Renketsu = ini.Last = "";
  ini.BeforePlusCnt = 0;
  EXPECT_EQ(PlusSQL("x", ini), "  \r\n    x\r\n");
}

TEST_F(PlusMinusSqlTest, PlusSqlEdgeCases) {
  struct Case {
    const char* name;
    const char* in;
    bool firstLineNull, lastKanma, plusLastSpace;
    int32_t indent;
    const char* want;
  } cases[] = {
      {"empty", "", true, true, false, 4, "    StrSQL = \"\"\r\n"},
      {"empty, no first line", "", false, true, false, 4, ""},
      {"no first line", "a\r\nb", false, true, false, 4,
       "    StrSQL = StrSQL + \"a\"\r\n    StrSQL = StrSQL + \"b\"\r\n"},
      {"no indent", "a", true, true, false, 0, "StrSQL = \"\"\r\nStrSQL = StrSQL + \"a\"\r\n"},
      {"negative indent", "a", false, true, false, -3, "StrSQL = StrSQL + \"a\"\r\n"},
      {"semicolon and blanks behind it", "SELECT 1;  \t", false, true, false, 0,
       "StrSQL = StrSQL + \"SELECT 1\"\r\n"},
      {"semicolon kept when LastKanma clear", "SELECT 1;", false, false, false, 0,
       "StrSQL = StrSQL + \"SELECT 1;\"\r\n"},
      {"only the last line is looked at", "SELECT 1;\r\n\r\n", false, true, false, 0,
       "StrSQL = StrSQL + \"SELECT 1;\"\r\nStrSQL = StrSQL + \"\"\r\n"},
      {"only one semicolon goes", "a;;", false, true, false, 0, "StrSQL = StrSQL + \"a;\"\r\n"},
      {"line of a semicolon", ";", false, true, false, 0, "StrSQL = StrSQL + \"\"\r\n"},
      {"inner delimiters copied", "WHERE N = \"X\"", false, true, false, 0,
       "StrSQL = StrSQL + \"WHERE N = \"X\"\"\r\n"},
      {"space for an empty line", "a\r\n\r\nb ", false, true, true, 0,
       "StrSQL = StrSQL + \"a \"\r\nStrSQL = StrSQL + \" \"\r\nStrSQL = StrSQL + \"b \"\r\n"},
      {"added space goes with the semicolon", "a;", false, true, true, 0,
       "StrSQL = StrSQL + \"a\"\r\n"},
      {"LF and CR end lines too", "a\nb\rc\n", false, true, false, 0,
       "StrSQL = StrSQL + \"a\"\r\nStrSQL = StrSQL + \"b\"\r\nStrSQL = StrSQL + \"c\"\r\n"},
  };
  for (const auto& c : cases) {
    ini.FirstLineNull = c.firstLineNull;
    ini.LastKanma = c.lastKanma;
    ini.PlusLastSpace = c.plusLastSpace;
    ini.BeforePlusCnt = c.indent;
    EXPECT_EQ(PlusSQL(c.in, ini), c.want) << c.name;
  }
}

TEST_F(PlusMinusSqlTest, MinusSqlTakesTextBetweenFirstAndLastDelimiter) {
  struct Case {
    const char* in;
    const char* want;
  } cases[] = {
      {"    StrSQL = \"\"\r\n    StrSQL = StrSQL + \"SELECT A, B\"\r\n"
       "    StrSQL = StrSQL + \"  FROM T\"\r\n    StrSQL = StrSQL + \" WHERE A = 1\"\r\n",
       "\r\nSELECT A, B\r\n  FROM T\r\n WHERE A = 1\r\n"},
      {"x = \"abc", "abc\r\n"},
      {"no delimiter here", "no delimiter here\r\n"},
      {"s = s + \"a\" + \"b\"", "a\" + \"b\r\n"},
      {"s = \"a \"\"q\"\" b\" & _", "a \"\"q\"\" b\r\n"},  // doubled delimiters stay doubled
      {"", ""},
      {"a\r\n\r\n\"b\"", "a\r\n\r\nb\r\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(MinusSQL(c.in, ini), c.want) << c.in;
}

TEST_F(PlusMinusSqlTest, MinusSqlDelimiterRules) {
  ini.Kugiri = "   ";
  EXPECT_EQ(MinusSQL("s = \"a\"\r\n", ini), "");
  ini.Kugiri = "";
  EXPECT_EQ(MinusSQL("s = \"a\"\r\n", ini), "");
  // A longer delimiter, trimmed; the closing one is the last full occurrence.
  ini.Kugiri = " <<";
  EXPECT_EQ(MinusSQL("x <<a<<b<<<", ini), "a<<b<\r\n");
  // Neither delimiter is ever found on a trail byte ("\x83\x40" is one character whose second
  // byte is "@", "\x95\x5c" one whose second byte is "\").
  struct Case {
    const char* delimiter;
    const char* in;
    const char* want;
  } cases[] = {
      {"@", "\x83\x40x@ab\x83\x40", "ab\x83\x40\r\n"},
      {"@", "s = @\x83\x40@;\r\n@x\x83\x40", "\x83\x40\r\nx\x83\x40\r\n"},
      {"@", "@\x83\x40@\x83\x40", "\x83\x40\r\n"},
      {"\\", "s = \\\x95\x5c\\ & _", "\x95\x5c\r\n"},
      {"\\", "s = \\a\x95\x5c", "a\x95\x5c\r\n"},
      {"@@", "@@\x83@@@", "\x83@\r\n"},  // overlapping: the last one where a character starts
  };
  for (const auto& c : cases) {
    ini.Kugiri = c.delimiter;
    EXPECT_EQ(MinusSQL(c.in, ini), c.want) << c.in;
  }
}

// Generated SQL lines survive PlusSQL then MinusSQL, up to the documented effects of the options.
TEST_F(PlusMinusSqlTest, MinusOfPlusGivesBackTheLines) {
  std::mt19937 rng(7);
  const std::string alphabet[] = {"a",        "Z",        " ", "  ", ";", "\"", "'",       "\t",
                                  "\x83\x40", "\x82\xa0", "(", ",",  "@", "\\", "\x81\x5c"};
  for (int round = 0; round < 2000; ++round) {
    ini = TypIni();
    ini.FirstLineNull = rng() % 2;
    ini.LastKanma = rng() % 2;
    ini.PlusLastSpace = rng() % 2;
    ini.BeforePlusCnt = static_cast<int32_t>(rng() % 4) - 1;
    const char* delimiters[] = {"\"", "'", " ## ", "@"};
    ini.Kugiri = delimiters[rng() % 4];
    std::string text;
    for (int n = rng() % 5; n > 0; --n) {
      for (int m = rng() % 6; m > 0; --m) text += alphabet[rng() % std::size(alphabet)];
      text += "\r\n";
    }
    if (rng() % 2) text += alphabet[rng() % std::size(alphabet)];
    // What the options say happens to the lines.
    std::vector<std::string> want = SplitLines(text);
    if (ini.PlusLastSpace) {
      for (auto& l : want) {
        if (l.empty() || l.back() != ' ') l += ' ';
      }
    }
    if (ini.LastKanma && !want.empty()) {
      std::string t = TrimRight(want.back());
      if (!t.empty() && t.back() == ';') want.back().resize(t.size() - 1);
    }
    if (ini.FirstLineNull) want.insert(want.begin(), "");
    std::string plus = PlusSQL(text, ini);
    EXPECT_EQ(SplitLines(MinusSQL(plus, ini)), want) << "input: " << text;
  }
}

}  // namespace
}  // namespace qb
