// The formatter's lexical helpers and its cutting step: their examples, and the fast versions
// against the literal ones of sql_reference.h on generated text.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "engine/sql/normalize_piece.h"
#include "engine/sql/paren_marks.h"
#include "engine/sql/sql_keywords.h"
#include "engine/sql/sql_piece_cutter.h"
#include "engine/sql/sql_statements.h"
#include "engine/sql/sql_words.h"
#include "engine/sql/statement_marks.h"
#include "settings/typ_ini.h"
#include "tests/engine/sql/sql_reference.h"

namespace qb {
namespace {

class SqlHelpersTest : public ::testing::Test {
 protected:
  TypIni ini;
};

TEST_F(SqlHelpersTest, WordAt) {
  struct Case {
    const char* text;
    size_t from;
    const char* want;
  } cases[] = {
      {"a 'x y',b", 1, "a"},
      {"  'x y'z,b", 1, "  'x y'z"},
      {",a", 1, ""},
      {"(a", 1, ""},
      {"a", 2, ""},
      {"a", 0, ""},
      {"  ,a", 1, "  "},
      {"ab cd", 3, " cd"},
      {"x'a (b", 1, "x'a (b"},
      {"a\tb c", 1, "a\tb"},
  };
  for (const auto& c : cases) EXPECT_EQ(WordAt(c.text, c.from), c.want) << c.text << " " << c.from;
}

TEST_F(SqlHelpersTest, SpaceBeforeKeywordsAndUpperReservedWords) {
  struct Case {
    const char* text;
    const char* spaced;
  } spacing[] = {
      {"SELECT a,b FROM(t)", " SELECT a,b  FROM(t)"},
      {"'FROM' x", "'FROM' x"},
      {"a,FROM b", "a, FROM b"},
      {"ORDER_NO T.FROM fromage", "ORDER_NO T.FROM fromage"},
      {"group by x", " group by x"},
      {"(select)", "( select)"},
      {"\tfrom", " \tfrom"},  // trimmed, the word is a keyword; the space goes in front
      {"", ""},
  };
  for (const auto& c : spacing) EXPECT_EQ(SpaceBeforeKeywords(c.text), c.spaced) << c.text;
  EXPECT_EQ(UpperReservedWords("select 'select' from t_from top"),
            "SELECT 'select' FROM t_from TOP");
  EXPECT_EQ(UpperReservedWords("nvl2(a,b) in(x)"), "NVL2(a,b) IN(x)");
}

// A piece as the cutting should give it: its text, and the number of its keyword (0 for none).
struct Cut {
  const char* text;
  int keyword;
  bool breakBefore = false;  // set by a comment's line break in front
};

std::vector<TypMidSql> Pieces(const std::vector<Cut>& cuts) {
  std::vector<TypMidSql> pieces;
  for (const Cut& c : cuts) {
    TypMidSql& p = pieces.emplace_back();
    if (c.keyword > 0) p = SqlKeywords()[static_cast<size_t>(c.keyword - 1)];
    p.Text = c.text;
    p.BreakBefore = p.BreakBefore || c.breakBefore;
  }
  return pieces;
}

struct CutCase {
  const char* text;
  bool forced, autoKaigyo;
  std::vector<Cut> want;
};

void ExpectCuts(const std::vector<CutCase>& cases) {
  for (const auto& c : cases) {
    TypIni ini;
    ini.KyoseiKaigyo = c.forced;
    ini.AutoKaigyo = c.autoKaigyo;
    EXPECT_EQ(Records(CutSqlPieces(c.text, ini)), Pieces(c.want))
        << "forced " << c.forced << " auto " << c.autoKaigyo << " text [" << c.text << "]";
  }
}

TEST_F(SqlHelpersTest, CutsAtKeywords) {
  ExpectCuts({
      {" SELECT a, b", false, true, {{" SELECT ", 2}, {"a, ", 1}, {" b ", 0}}},
      {" b  FROM t", false, true, {{" b ", 0}, {" FROM ", 7}, {"t ", 0}}},
      // Nothing inside parentheses or quotes is cut.
      {"x IN (SELECT y FROM u) AND z",
       false,
       true,
       {{"x IN (SELECT y FROM u) AND ", 14}, {"z ", 0}}},
      {"a = 'x FROM y' AND b", false, true, {{"a = 'x FROM y' AND ", 14}, {"b ", 0}}},
      {"a 'open FROM b", false, true, {{"a 'open FROM b ", 0}}},
      {"x) FROM t", false, true, {{"x) FROM t ", 0}}},
      {" UNION  ALL  SELECT b",
       false,
       true,
       {{" UNION ", 5}, {" ALL ", 6}, {" SELECT ", 2}, {"b ", 0}}},
      {" GROUP  BY x", false, true, {{" GROUP BY x ", 0}}},  // the table's text has one space
      {"", false, true, {}},
      {" \t ", false, true, {}},
      // A keyword that neither breaks before nor after is cut only where it starts the text.
      {" insert into t", false, true, {{" insert into ", 17}, {"t ", 0}}},
      {"x  INSERT INTO t", false, true, {{"x INSERT INTO t ", 0}}},
      // Forced, the parentheses are keywords too and their depth is not counted.
      {"x IN (1, 2)",
       true,
       true,
       {{"x IN ", 0}, {"$LE2$ ", 29}, {"1, ", 1}, {" 2 ", 0}, {"$RI2$ ", 30}}},
      {"(1, 2", true, true, {{"( ", 25}, {"1, ", 1}, {" 2 ", 0}}},
      {"1) b", true, true, {{"1 ", 0}, {") ", 26}, {" b ", 0}}},
      {"(1, 2", false, true, {{"(1, 2 ", 0}}},
      {"a $LE1$ b", false, true, {{"a ", 0}, {"$LE1$ ", 27}, {" b ", 0}}},
      {"$RETURN$ b", false, true, {{"$RETURN$ ", 33}, {" b ", 0}}},
      // A comment's line break cuts at any depth, is dropped, and starts the next piece's line.
      {"(a\n b", false, true, {{"(a ", 0}, {" b ", 0, true}}},
  });
}

TEST_F(SqlHelpersTest, MarksTheGroupThatStartsTheRest) {
  EXPECT_EQ(WrapParen("(a, (b)) c", "$LE2$", "$RI2$"), "$LE2$a, (b)$RI2$ c");
  EXPECT_EQ(WrapParen("(a, b", "L", "R"), "(a, b");
  EXPECT_EQ(WrapParen("(')' x) y", "L", "R"), "L')' xR y");
  EXPECT_EQ(WrapParen("x(a)", "L", "R"), "x(a)");
  // The pieces of ( SELECT a FROM t) spread; laid out already, "a" keeps a space in front.
  const std::vector<Cut> laidOut = {{"$LE1$ ", 27}, {" SELECT ", 2}, {" a ", 0},
                                    {" FROM ", 7},  {"t ", 0},       {"$RI1$ ", 28}};
  const std::vector<Cut> spread = {{"$LE1$ ", 27}, {" SELECT ", 2}, {"a ", 0},
                                   {" FROM ", 7},  {"t ", 0},       {"$RI1$ ", 28}};
  ExpectCuts({
      {"(a, b) x",
       false,
       true,
       {{"$LE2$ ", 29}, {"a, ", 1}, {" b ", 0}, {"$RI2$ ", 30}, {" x ", 0}}},
      // A sub-query laid out already (four spaces behind its piece " SELECT ") is spread under
      // AutoKaigyo; otherwise only without it, or when line breaks are forced.
      {"( SELECT a FROM t)", false, true, {{"( SELECT a FROM t) ", 0}}},
      {"( SELECT     a FROM t)", false, true, laidOut},
      {"( SELECT    a FROM t)",
       false,
       true,
       {{"( SELECT a FROM t) ", 0}}},  // three spaces behind it
      {"( SELECT a FROM t)", false, false, spread},
      {"( SELECT a FROM t)", true, true, spread},
      {"( SELECT  DISTINCT     a FROM t)",
       false,
       true,
       {{"$LE1$ ", 27},
        {" SELECT ", 2},
        {" DISTINCT ", 3},
        {" a ", 0},
        {" FROM ", 7},
        {"t ", 0},
        {"$RI1$ ", 28}}},
      {"(  select     a)",
       false,
       true,
       {{"$LE1$ ", 27}, {" select ", 2}, {" a ", 0}, {"$RI1$ ", 28}}},
      // A tab is no keyword space: no sub-query, an ordinary group (in which the tab at the front
      // of the rest becomes a space all the same).
      {"( select\t    a)", false, true, {{"$LE2$ ", 29}, {" select\t a ", 0}, {"$RI2$ ", 30}}},
      {"(\tselect     a)",
       false,
       true,
       {{"$LE2$ ", 29}, {" select ", 2}, {" a ", 0}, {"$RI2$ ", 30}}},
      // Without its ")" a group stays as it is.
      {"( SELECT", false, true, {{"( SELECT ", 0}}},
      {"  (x", false, true, {{" (x ", 0}}},
      // Leading blanks become spaces, and a group behind them is marked.
      {"\t x", false, true, {{" x ", 0}}},
      {"a,\t b", false, true, {{"a, ", 1}, {" b ", 0}}},
      {"(a)\t (b)",
       false,
       true,
       {{"$LE2$ ", 29}, {"a ", 0}, {"$RI2$ ", 30}, {"$LE2$ ", 29}, {"b ", 0}, {"$RI2$ ", 30}}},
  });
}

TEST_F(SqlHelpersTest, NormalizePiece) {
  EXPECT_EQ(NormalizePiece("a  ,b 'x  y'"), "a , b 'x  y'");
  EXPECT_EQ(NormalizePiece("a,b,"), "a, b, ");
  EXPECT_EQ(NormalizePiece("'a,,  b"), "'a,,  b");              // an open quote runs to the end
  EXPECT_EQ(NormalizePiece("x,'y'  ,\t,z"), "x, 'y' , \t, z");  // a tab is no space
  EXPECT_EQ(NormalizePiece(""), "");
}

TEST_F(SqlHelpersTest, StatementMarks) {
  EXPECT_EQ(MarkInsertInto(" INSERT INTO t (a, b)  VALUES (1, 2)"),
            " INSERT INTO t $ILE1$a, b$IRE1$  VALUES (1, 2)");
  EXPECT_EQ(MarkInsertInto(" INSERT INTO t  SELECT a"), " INSERT INTO t  $RETURN$ SELECT a");
  EXPECT_EQ(MarkInsertInto(" insert into t  select a"), " insert into t  select a");
  EXPECT_EQ(MarkInsertInto(" INSERT INTO"), " INSERT INTO");
  EXPECT_EQ(MarkInsertInto("INSERT  INTO t (a)"), "INSERT  INTO t (a)");
  EXPECT_EQ(MarkInsertInto(" INSERT INTO 'my t' (a)"), " INSERT INTO 'my t' $ILE1$a$IRE1$");
  EXPECT_EQ(MarkCreateTable(" CREATE TABLE t (a INT, b CHAR(10))"),
            " CREATE TABLE t $ILE1$a INT, b CHAR(10)$IRE1$");
  EXPECT_EQ(MarkCreateTable("CREATE TABLE t AS SELECT 1"), "CREATE TABLE t AS SELECT 1");
  EXPECT_EQ(MarkTransform("TRANSFORM SUM(x)  SELECT a"), "TRANSFORM SUM(x) $RETURN$  SELECT a");
  EXPECT_EQ(MarkTransform("TRANSFORM SUM(x)  select a"), "TRANSFORM SUM(x)  select a");
  EXPECT_EQ(MarkTransform("x TRANSFORM  SELECT a"), "x TRANSFORM  SELECT a");
  // A quoted " SELECT " is the string's own.
  EXPECT_EQ(MarkTransform("TRANSFORM 'a SELECT b' SELECT c"),
            "TRANSFORM 'a SELECT b'$RETURN$  SELECT c");
}

// The fast helpers give what the literal ones give, on text with quotes and parentheses left
// open, double-byte characters whose trail bytes look like ASCII, and marker strings.
TEST_F(SqlHelpersTest, FastHelpersMatchLiteralOnes) {
  std::mt19937 rng(12345);
  for (int round = 0; round < 3000; ++round) {
    const std::string text = reference::RandomSql(rng, static_cast<int>(rng() % 40));
    const bool forced = rng() % 2;
    const bool autoKaigyo = rng() % 2;
    ini.KyoseiKaigyo = forced;
    ini.AutoKaigyo = autoKaigyo;
    SCOPED_TRACE(testing::Message()
                 << "forced " << forced << " auto " << autoKaigyo << " text [" << text << "]");
    ASSERT_EQ(SpaceBeforeKeywords(text), reference::SpaceBeforeKeywords(text));
    ASSERT_EQ(UpperReservedWords(text), reference::UpperReservedWords(text));
    const std::string spaced = reference::SpaceBeforeKeywords(text);
    for (size_t from = 0; from < spaced.size(); from += 1 + rng() % 8) {
      const std::string rest = spaced.substr(from);
      ASSERT_EQ(Records(CutSqlPieces(rest, ini)), reference::CutPieces(rest, forced, autoKaigyo))
          << "from " << from;
      if (rest[0] == '(') {
        ASSERT_EQ(WrapParen(rest, "<", ">"), reference::WrapParen(rest, "<", ">"));
      }
    }
  }
}

// The runs follow each other over all the statements, none empty, no more than asked for, and
// none holds more than its share of the bytes and one statement more: one long statement gets a
// run of its own rather than dragging the others with it.
TEST_F(SqlHelpersTest, StatementRunsShareTheBytes) {
  std::mt19937 rng(8);
  const std::string text(5000, 'x');
  for (int round = 0; round < 2000; ++round) {
    std::vector<std::string_view> statements;
    size_t total = 0, longest = 0;
    for (size_t n = rng() % 30; n > 0; --n) {
      const size_t size = rng() % 4 == 0 ? 1 + rng() % 5000 : 1 + rng() % 50;
      statements.push_back(std::string_view(text).substr(0, size));
      total += size;
      longest = std::max(longest, size);
    }
    const size_t runs = 1 + rng() % 9;
    const auto got = StatementRuns(statements, runs);
    ASSERT_LE(got.size(), runs);
    size_t next = 0;
    for (const auto& run : got) {
      ASSERT_FALSE(run.empty());
      ASSERT_EQ(run.data(), statements.data() + next);
      next += run.size();
      size_t bytes = 0;
      for (std::string_view s : run) bytes += s.size();
      EXPECT_LE(bytes, total / runs + longest + 1);
    }
    ASSERT_EQ(next, statements.size());
    // Statements of one size, as many as the runs or more: every run is used.
    if (longest * statements.size() == total && statements.size() >= runs) {
      EXPECT_EQ(got.size(), runs);
    }
  }
}

}  // namespace
}  // namespace qb
