// The formatter's lexical helpers: their examples, and the fast versions against the literal
// ones of sql_reference.h on generated text.
#include <gtest/gtest.h>

#include <random>

#include "engine/next_piece.h"
#include "engine/normalize_piece.h"
#include "engine/paren_marks.h"
#include "engine/sql_keywords.h"
#include "engine/sql_words.h"
#include "engine/statement_marks.h"
#include "settings/typ_ini.h"
#include "tests/engine/sql_reference.h"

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

TEST_F(SqlHelpersTest, NextPiece) {
  struct Case {
    const char* text;
    bool forced;
    const char* piece;
    int index;
  } cases[] = {
      {" SELECT a, b", false, " SELECT ", 2},
      {"a, b", false, "a,", 1},
      {" b  FROM t", false, " b ", 0},
      {"x IN (SELECT y FROM u) AND z", false, "x IN (SELECT y FROM u) AND ", 14},
      {"a = 'x FROM y' AND b", false, "a = 'x FROM y' AND ", 14},
      {"x) FROM t", false, "x) FROM t", 0},
      {" UNION  ALL  SELECT b", false, " UNION ", 5},
      {" ALL  SELECT b", false, " ALL ", 6},
      {" GROUP  BY x", false, " GROUP  BY x", 0},
      {"", false, "", 0},
      {" insert into t  values (1)", false, " insert into ", 17},
      {"x  INSERT INTO t", false, "x  INSERT INTO t", 0},  // only at the start
      {"x IN (1, 2)", true, "x IN ", 0},
      {"(1, 2)", true, "(", 25},
      {"1)", true, "1", 0},
      {"a $LE1$ b", false, "a ", 0},
      {"$RETURN$ b", false, "$RETURN$", 33},
      {"a 'open FROM b", false, "a 'open FROM b", 0},
  };
  for (const auto& c : cases) {
    ini.KyoseiKaigyo = c.forced;
    NextPieceResult r = NextPiece(c.text, ini);
    EXPECT_EQ(r.piece, c.piece) << c.text;
    EXPECT_EQ(r.index, c.index) << c.text;
    EXPECT_EQ(r.pieceText, r.piece.empty() || r.piece.back() != ' ' ? r.piece + " " : r.piece);
  }
  EXPECT_EQ(NextPiece("a,", ini).pieceText, "a, ");
}

TEST_F(SqlHelpersTest, NormalizePiece) {
  EXPECT_EQ(NormalizePiece("a  ,b 'x  y'"), "a , b 'x  y'");
  EXPECT_EQ(NormalizePiece("a,b,"), "a, b, ");
  EXPECT_EQ(NormalizePiece("'a,,  b"), "'a,,  b");              // an open quote runs to the end
  EXPECT_EQ(NormalizePiece("x,'y'  ,\t,z"), "x, 'y' , \t, z");  // a tab is no space
  EXPECT_EQ(NormalizePiece(""), "");
}

TEST_F(SqlHelpersTest, WrapParenAndMarkLeadingParen) {
  EXPECT_EQ(WrapParen("(a, (b)) c", "$LE2$", "$RI2$"), "$LE2$a, (b)$RI2$ c");
  EXPECT_EQ(WrapParen("(a, b", "L", "R"), "(a, b");
  EXPECT_EQ(WrapParen("(')' x) y", "L", "R"), "L')' xR y");
  EXPECT_EQ(WrapParen("x(a)", "L", "R"), "x(a)");
  struct Case {
    const char* text;
    bool forced, autoKaigyo;
    const char* want;
  } cases[] = {
      {"(a, b) x", false, true, "$LE2$a, b$RI2$ x"},
      {"( SELECT a FROM t)", false, true, "( SELECT a FROM t)"},
      {"( SELECT     a FROM t)", false, true, "$LE1$ SELECT     a FROM t$RI1$"},
      {"( SELECT  DISTINCT     a FROM t)", false, true, "$LE1$ SELECT  DISTINCT     a FROM t$RI1$"},
      {"( SELECT a FROM t)", false, false, "$LE1$ SELECT a FROM t$RI1$"},
      {"( SELECT a FROM t)", true, true, "$LE1$ SELECT a FROM t$RI1$"},
      {"  (x", false, true, "  (x"},
      {"\t (a) b", false, true, "  $LE2$a$RI2$ b"},
      {"\t x", false, true, "  x"},
      {"(  select     a)", false, true, "$LE1$  select     a$RI1$"},
      // A tab is no keyword space: no sub-query, an ordinary group.
      {"( select\t    a)", false, true, "$LE2$ select\t    a$RI2$"},
      {"(\tselect     a)", false, true, "$LE2$\tselect     a$RI2$"},
      {"( SELECT", false, true, "( SELECT"},
  };
  for (const auto& c : cases) {
    ini.KyoseiKaigyo = c.forced;
    ini.AutoKaigyo = c.autoKaigyo;
    EXPECT_EQ(MarkLeadingParen(c.text, ini), c.want) << c.text;
  }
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
      NextPieceResult fast = NextPiece(rest, ini);
      reference::Piece slow = reference::NextPiece(rest, forced);
      ASSERT_EQ(fast.piece, slow.piece) << "from " << from;
      ASSERT_EQ(fast.index, slow.index) << "from " << from;
      ASSERT_EQ(MarkLeadingParen(rest, ini), reference::MarkLeadingParen(rest, forced, autoKaigyo));
      if (rest[0] == '(') {
        ASSERT_EQ(WrapParen(rest, "<", ">"), reference::WrapParen(rest, "<", ">"));
      }
    }
  }
}

}  // namespace
}  // namespace qb
