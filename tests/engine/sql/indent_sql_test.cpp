#include "engine/sql/indent_sql.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include "engine/sql/compute_levels.h"
#include "engine/sql/sql_keywords.h"
#include "engine/sql/sql_piece_cutter.h"
#include "engine/sql/sql_words.h"
#include "engine/sql/statement_marks.h"
#include "engine/sql/worker_pool.h"
#include "settings/typ_ini.h"
#include "tests/engine/sql/sql_reference.h"
#include "text/text_helpers.h"

namespace qb {
namespace {

class IndentSqlTest : public ::testing::Test {
 protected:
  TypIni ini;
};

// Settings that differ from the defaults in one case.
struct Settings {
  bool plusLastSpace = false, lastKanma = true, toUpper = true, autoKaigyo = true, forced = false,
       addSpaceAs = true;
  int32_t indentCnt = 4, maxKetasuAs = 80;
  TypIni AsIni() const {
    TypIni ini;
    ini.PlusLastSpace = plusLastSpace;
    ini.LastKanma = lastKanma;
    ini.ToUpper = toUpper;
    ini.AutoKaigyo = autoKaigyo;
    ini.KyoseiKaigyo = forced;
    ini.AddSpaceAS = addSpaceAs;
    ini.IndentCnt = indentCnt;
    ini.MaxKetasuAS = maxKetasuAs;
    return ini;
  }
};

// Any mix of the settings, counts a little out of range included.
Settings RandomSettings(std::mt19937& rng) {
  Settings s;
  s.plusLastSpace = rng() % 2;
  s.lastKanma = rng() % 2;
  s.toUpper = rng() % 2;
  s.autoKaigyo = rng() % 2;
  s.forced = rng() % 2;
  s.addSpaceAs = rng() % 2;
  s.indentCnt = static_cast<int32_t>(rng() % 7) - 2;
  s.maxKetasuAs = static_cast<int32_t>(rng() % 40);
  return s;
}

Settings With(void (*change)(Settings&)) {
  Settings s;
  change(s);
  return s;
}

const char* const kExample1 =
    "select a as x, bb as y from t where a = 1 and b = 'x, y' order by a;";

struct FormatCase {
  const char* name;
  const char* input;
  const char* want;  // the whole output, exactly
  Settings settings;
  bool stable;  // the output formats to itself
};

const FormatCase kCases[] = {
    {"worked example 1",
     kExample1,
     "SELECT \r\n"
     "    a          AS x, \r\n"
     "    bb         AS y \r\n"
     "FROM \r\n"
     "    t \r\n"
     "WHERE \r\n"
     "    a = 1 AND \r\n"
     "    b = 'x, y' \r\n"
     "ORDER BY \r\n"
     "    a ",
     {},
     true},
    {"worked example 2",
     "INSERT INTO t (a, b) VALUES (1, 2)",
     "INSERT INTO t \r\n( \r\n    a, \r\n    b \r\n) \r\nVALUES \r\n( \r\n    1, \r\n    2 \r\n) "
     "\r\n",
     {},
     true},
    {"worked example 3", "SELECT a FROM (SELECT b FROM t) x",
     "SELECT \r\n    a \r\nFROM \r\n    ( SELECT \r\n        b \r\n    FROM \r\n        t \r\n    "
     ") x ",
     With([](Settings& s) { s.autoKaigyo = false; }), true},
    {"sub-query kept on one line",
     "SELECT a FROM (SELECT b FROM t) x",
     "SELECT \r\n    a \r\nFROM \r\n    ( SELECT b FROM t) x ",
     {},
     true},
    {"empty", "", "", {}, true},
    {"blanks only", "  \t\r\n  ", "", {}, true},
    {"only a semicolon", ";", "", {}, true},
    {"a line end always separates",
     "SELECT a\r\nFROM t",
     "SELECT \r\n    a \r\nFROM \r\n    t ",
     {},
     true},
    {"lines joined with a space", "SELECT a\r\nFROM t", "SELECT \r\n    a \r\nFROM \r\n    t ",
     With([](Settings& s) { s.plusLastSpace = true; }), true},
    {"starts with a break", "FROM t", "\r\nFROM \r\nt ", {}, true},
    {"group at the start", "(a, b)", "\r\n( \r\n    a, \r\n    b \r\n) \r\n", {}, true},
    {"statements one by one, only the last loses its semicolon", "a;b;", "a; \r\nb ", {}, true},
    {"semicolon kept", "SELECT a FROM t;", "SELECT \r\n    a \r\nFROM \r\n    t; ",
     With([](Settings& s) { s.lastKanma = false; }), true},
    {"extra closing parenthesis hides the rest",
     "x) SELECT a FROM t",
     "x) SELECT a FROM t ",
     {},
     true},
    {"quoted text neither upper-cased nor cut",
     "select a from t where b = 'select x from y'",
     "SELECT \r\n    a \r\nFROM \r\n    t \r\nWHERE \r\n    b = 'select x from y' ",
     {},
     true},
    {"letter case kept", "select a from t where b = 1 order by a",
     "select \r\n    a \r\nfrom \r\n    t \r\nwhere \r\n    b = 1 \r\norder by \r\n    a ",
     With([](Settings& s) { s.toUpper = false; }), true},
    {"condition group",
     "SELECT a FROM t WHERE a = 1 AND (b = 2 OR c = 3)",
     "SELECT \r\n    a \r\nFROM \r\n    t \r\nWHERE \r\n    a = 1 AND \r\n    ( \r\n"
     "        b = 2 OR \r\n        c = 3 \r\n    ) \r\n",
     {},
     true},
    {"IN list kept",
     "SELECT a FROM t WHERE x IN (1, 2)",
     "SELECT \r\n    a \r\nFROM \r\n    t \r\nWHERE \r\n    x IN (1, 2) ",
     {},
     true},
    {"IN list forced apart", "SELECT a FROM t WHERE x IN (1, 2)",
     "SELECT \r\n    a \r\nFROM \r\n    t \r\nWHERE \r\n    x IN \r\n    ( \r\n        1, \r\n"
     "        2 \r\n    ) \r\n",
     With([](Settings& s) { s.forced = true; }), true},
    {"distinct",
     "SELECT DISTINCT a FROM t",
     "SELECT \r\nDISTINCT \r\n    a \r\nFROM \r\n    t ",
     {},
     true},
    {"union all",
     "SELECT a FROM t UNION ALL SELECT b FROM u",
     "SELECT \r\n    a \r\nFROM \r\n    t \r\nUNION \r\nALL \r\nSELECT \r\n    b \r\nFROM \r\n    "
     "u ",
     {},
     true},
    {"insert select",
     "INSERT INTO t SELECT a FROM u",
     "INSERT INTO t \r\nSELECT \r\n    a \r\nFROM \r\n    u ",
     {},
     true},
    {"transform",
     "TRANSFORM SUM(x) AS s SELECT a FROM t GROUP BY a PIVOT b",
     "TRANSFORM SUM(x) AS s \r\nSELECT \r\n    a \r\nFROM \r\n    t \r\nGROUP BY \r\n    a \r\n"
     "PIVOT \r\n    b ",
     {},
     true},
    {"create table",
     "CREATE TABLE t (a INT, b CHAR(10))",
     "CREATE TABLE t \r\n( \r\n    a INT, \r\n    b CHAR(10) \r\n) \r\n",
     {},
     true},
    {"left join",
     "SELECT t.a FROM t LEFT JOIN u ON t.a = u.a",
     "SELECT \r\n    t.a \r\nFROM \r\n    t \r\n    LEFT JOIN u ON \r\n    t.a = u.a ",
     {},
     true},
    {"AS aligned past a line without AS",
     "SELECT f(a, b) AS x, 'p AS q' FROM t",
     "SELECT \r\n    f(a, b)        AS x, \r\n    'p AS q' \r\nFROM \r\n    t ",
     {},
     true},
    {"AS column limit 8", kExample1,
     "SELECT \r\n    a      AS x, \r\n    bb     AS y \r\nFROM \r\n    t \r\nWHERE \r\n"
     "    a = 1 AND \r\n    b = 'x, y' \r\nORDER BY \r\n    a ",
     With([](Settings& s) { s.maxKetasuAs = 8; }), true},
    {"AS column limit 7", kExample1,
     "SELECT \r\n    a AS x, \r\n    bb AS y \r\nFROM \r\n    t \r\nWHERE \r\n"
     "    a = 1 AND \r\n    b = 'x, y' \r\nORDER BY \r\n    a ",
     With([](Settings& s) { s.maxKetasuAs = 7; }), true},
    {"indent 2", kExample1,
     "SELECT \r\n  a      AS x, \r\n  bb     AS y \r\nFROM \r\n  t \r\nWHERE \r\n"
     "  a = 1 AND \r\n  b = 'x, y' \r\nORDER BY \r\n  a ",
     With([](Settings& s) { s.indentCnt = 2; }), true},
    // An indentation step of 0 or less indents by nothing; AS is aligned with a step of 1.
    {"indent 0", kExample1,
     "SELECT \r\na    AS x, \r\nbb   AS y \r\nFROM \r\nt \r\nWHERE \r\na = 1 AND \r\n"
     "b = 'x, y' \r\nORDER BY \r\na ",
     With([](Settings& s) { s.indentCnt = 0; }), true},
    {"indent negative", "SELECT a, bb AS y FROM (SELECT     c FROM u)",
     "SELECT \r\na, \r\nbb    AS y \r\nFROM \r\n( SELECT \r\nc \r\nFROM \r\nu \r\n) ",
     With([](Settings& s) { s.indentCnt = -3; }), false},
    {"indent negative at a negative level", "FROM t", "\r\nFROM \r\nt ",
     With([](Settings& s) { s.indentCnt = -4; }), true},
    {"AS not aligned", kExample1,
     "SELECT \r\n    a AS x, \r\n    bb AS y \r\nFROM \r\n    t \r\nWHERE \r\n"
     "    a = 1 AND \r\n    b = 'x, y' \r\nORDER BY \r\n    a ",
     With([](Settings& s) { s.addSpaceAs = false; }), true},
    {"sub-query of four spaces kept", "(SELECT    b FROM t)", "( SELECT b FROM t) ", {}, true},
    {"sub-query of five spaces spread",
     "(SELECT     b FROM t)",
     "\r\n( SELECT \r\n    b \r\nFROM \r\n    t \r\n) ",
     {},
     true},
    {"line break and five spaces spread too",
     "(SELECT\r\n     b FROM t)",
     "\r\n( SELECT \r\n    b \r\nFROM \r\n    t \r\n) ",
     {},
     true},
    {"unclosed quote keeps the rest on its line",
     "SELECT a FROM t WHERE b = 'x FROM y",
     "SELECT \r\n    a \r\nFROM \r\n    t \r\nWHERE \r\n    b = 'x FROM y ",
     {},
     true},
    {"unclosed parenthesis keeps the rest on its line",
     "SELECT a FROM t WHERE (b = 1 AND c",
     "SELECT \r\n    a \r\nFROM \r\n    t \r\nWHERE \r\n    (b = 1 AND c ",
     {},
     true},
    {"double-byte text passes",
     "SELECT \x95\x5c, '\x83\x40' FROM t",
     "SELECT \r\n    \x95\x5c, \r\n    '\x83\x40' \r\nFROM \r\n    t ",
     {},
     true},
    {"marker in the text is a parenthesis",
     "SELECT a FROM t WHERE $LE2$b = 1$RI2$",
     "SELECT \r\n    a \r\nFROM \r\n    t \r\nWHERE \r\n    ( \r\n        b = 1 \r\n    ) \r\n",
     {},
     true},
    {"forced line break inside a list, with line-end spaces", "SELECT a, $RETURN$ b",
     "SELECT \r\n    a, \r\n    b ", With([](Settings& s) { s.plusLastSpace = true; }), false},
    // Comments, blanks, line ends and statements.
    {"trailing line comment stays behind its text",
     "select a, -- the key\r\n b\r\nfrom t",
     "SELECT \r\n    a, -- the key \r\n    b \r\nFROM \r\n    t ",
     {},
     true},
    {"line comment that begins its line begins an output line",
     "select a,\r\n-- next\r\n b from t",
     "SELECT \r\n    a, \r\n    -- next \r\n    b \r\nFROM \r\n    t ",
     {},
     true},
    {"line comment inside parentheses keeps its line end",
     "select f(a, -- x\r\n b) from t",
     "SELECT \r\n    f(a, -- x \r\n    b) FROM t ",
     {},
     false},
    {"line comment at the end", "select a -- end", "SELECT \r\n    a -- end ", {}, true},
    {"block comment kept byte for byte",
     "select /* Sakila for DB2, (x; 'y */ a from t",
     "SELECT \r\n    /* Sakila for DB2, (x; 'y */ a \r\nFROM \r\n    t ",
     {},
     true},
    {"line end inside a block comment stays",
     "select a /* one\n two */ from t",
     "SELECT \r\n    a /* one\r\n two */ \r\nFROM \r\n    t ",
     {},
     true},
    {"line end inside a quoted run stays",
     "select 'a\nb' from t",
     "SELECT \r\n    'a\r\nb' \r\nFROM \r\n    t ",
     {},
     true},
    {"tabs, vertical tabs and form feeds are spaces",
     "select\ta\vfrom\flineitem",
     "SELECT \r\n    a \r\nFROM \r\n    lineitem ",
     {},
     true},
    {"LF and lone CR end lines",
     "select a\nfrom t\rwhere b\n",
     "SELECT \r\n    a \r\nFROM \r\n    t \r\nWHERE \r\n    b ",
     {},
     true},
    {"each statement from level 0",
     "update t set a = 1;\nselect b from u;",
     "UPDATE t SET \r\n    a = 1; \r\nSELECT \r\n    b \r\nFROM \r\n    u ",
     {},
     true},
    {"semicolon in quotes, comments and parentheses ends nothing",
     "select ';', f(a;b) /* ; */ from t",
     "SELECT \r\n    ';', \r\n    f(a;b) /* ; */ \r\nFROM \r\n    t ",
     {},
     true},
    {"a line comment behind the semicolon stays with its statement",
     "select 1; -- one\nselect 2; -- two",
     "SELECT \r\n    1; -- one \r\nSELECT \r\n    2 -- two ",
     {},
     true},
    {"statement head behind a comment",
     "-- load\r\ninsert into t (a, b) values (1, 2)",
     "\r\n-- load \r\nINSERT INTO t \r\n( \r\n    a, \r\n    b \r\n) \r\nVALUES \r\n( \r\n    1, "
     "\r\n    2 \r\n) \r\n",
     {},
     false},
    {"comment lines are no AS items, trailing comments no part of the width",
     "select a as x, -- c\r\n bb as y, ccc, -- long comment\r\n d as z from t",
     "SELECT \r\n    a          AS x, -- c \r\n    bb         AS y, \r\n    ccc, -- long comment "
     "\r\n    d          AS z \r\nFROM \r\n    t ",
     {},
     true},
    {"the space that separates lines is no sub-query indentation",
     "(SELECT\r\n    b FROM t)",
     "( SELECT b FROM t) ",
     {},
     true},
    {"line ends with spaces added", "SELECT a,b\r\nFROM t",
     "SELECT \r\n    a, \r\n    b \r\nFROM \r\n    t ",
     With([](Settings& s) { s.plusLastSpace = true; }), true},
};

TEST_F(IndentSqlTest, FormatsExactly) {
  for (const auto& c : kCases) {
    ini = c.settings.AsIni();
    const SjisString got = IndentSQL(c.input, ini);
    EXPECT_EQ(got, c.want) << c.name;
    if (c.stable) {
      EXPECT_EQ(IndentSQL(got, ini), got) << c.name << ": not a fixed point";
    }
  }
}

TEST_F(IndentSqlTest, EachLineEndStyleEndsALine) {
  ini.PlusLastSpace = true;
  const char* const want = "SELECT \r\n    a, \r\n    b \r\nFROM \r\n    t ";
  for (std::string eol : {"\r\n", "\n", "\r"}) {
    EXPECT_EQ(IndentSQL("SELECT a,b" + eol + "FROM t", ini), want) << "line end " << eol.size();
    EXPECT_EQ(IndentSQL("SELECT a," + eol + "b" + eol + "FROM t" + eol, ini),
              IndentSQL("SELECT a,\r\nb\r\nFROM t\r\n", ini));
  }
}

// The text as it reaches the cutting step, without the line joining.
std::string Marked(const std::string& text) {
  return MarkCreateTable(MarkTransform(MarkInsertInto(SpaceBeforeKeywords(text))));
}

void ExpectSamePieces(const std::vector<TypMidSql>& got, const std::vector<TypMidSql>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < got.size(); ++i) ASSERT_EQ(got[i], want[i]) << "piece " << i;
}

// The linear cutting and level computation give what the literal algorithm gives.
TEST_F(IndentSqlTest, FastCuttingAndLevelsMatchLiteralOnes) {
  std::mt19937 rng(2024);
  for (int round = 0; round < 3000; ++round) {
    const std::string text = Marked(reference::RandomSql(rng, static_cast<int>(rng() % 60)));
    ini.KyoseiKaigyo = rng() % 2;
    ini.AutoKaigyo = rng() % 2;
    SCOPED_TRACE(testing::Message() << "forced " << ini.KyoseiKaigyo << " auto " << ini.AutoKaigyo
                                    << " text [" << text << "]");
    SqlPieces fast = CutSqlPieces(text, ini);
    std::vector<TypMidSql> slow = reference::CutPieces(text, ini.KyoseiKaigyo, ini.AutoKaigyo);
    ASSERT_NO_FATAL_FAILURE(ExpectSamePieces(Records(fast), slow));
    ComputeLevels(fast);
    reference::ComputeLevels(slow);
    ASSERT_NO_FATAL_FAILURE(ExpectSamePieces(Records(fast), slow));
  }
}

// The whole formatter gives what the algorithm, followed step by step, gives, under any mix of
// the settings.
TEST_F(IndentSqlTest, MatchesLiteralFormatter) {
  std::mt19937 rng(31337);
  for (int round = 0; round < 3000; ++round) {
    const Settings s = RandomSettings(rng);
    ini = s.AsIni();
    const std::string text = reference::RandomSql(rng, static_cast<int>(rng() % 60));
    ASSERT_EQ(IndentSQL(text, ini), reference::IndentSQL(text, ini)) << "text [" << text << "]";
  }
}

// Scripts of many statements laid out side by side give what the literal formatter gives, under
// any mix of the settings, on any number of threads: the runs cut between any two statements,
// each run's comments put back on its own, the last statement's ";" dropped behind them.
TEST_F(IndentSqlTest, SideBySideMatchesLiteralFormatter) {
  std::mt19937 rng(4242);
  size_t manyStatements = 0;
  std::vector<std::unique_ptr<WorkerPool>> pools;
  for (size_t threads = 2; threads <= 8; ++threads)
    pools.push_back(std::make_unique<WorkerPool>(threads));
  for (int round = 0; round < 1500; ++round) {
    ini = RandomSettings(rng).AsIni();
    std::string script;
    for (int n = static_cast<int>(rng() % 12); n > 0; --n) {
      static const char* const kEnds[] = {";", "; ", ";\r\n", "; -- end\n", ";/* x */\r"};
      script += reference::RandomSql(rng, static_cast<int>(rng() % 20)) + kEnds[rng() % 5];
    }
    if (rng() % 2) script += reference::RandomSql(rng, static_cast<int>(rng() % 8));
    manyStatements += SplitSqlStatements(JoinSqlLines(script, "").text).size() > 2;
    WorkerPool& pool = *pools[rng() % pools.size()];
    ASSERT_EQ(IndentSQL(script, ini, ResultBudget(), {&pool, 0}), reference::IndentSQL(script, ini))
        << pool.Threads() << " threads, text [" << script << "]";
  }
  EXPECT_GT(manyStatements, 300u);  // the scripts do reach the threads
}

// A leased text is let go once its lines are joined, and the layout reads it no more: the buffer
// is scrawled over and freed then (the sanitizer build sees a read behind it), yet the layout is
// the borrowed text's, one statement or many, on a pool or not, with comments to put back.
TEST_F(IndentSqlTest, ALeasedTextGoesOnceJoinedAndTheLayoutIsTheSame) {
  WorkerPool pool(4);
  std::string many;
  for (int i = 0; i < 40; ++i) many += "select a, b -- note\r\nfrom t where x in (1, 2);\n";
  const std::string texts[] = {"", "select a from t", "select (a) from t -- end", many};
  for (const std::string& text : texts) {
    for (LayoutThreads threads : {LayoutThreads(), LayoutThreads{&pool, 0}}) {
      auto buffer = std::make_unique<char[]>(text.size() + 1);
      std::memcpy(buffer.get(), text.data(), text.size());
      int letGo = 0;
      TextLease lease(std::string_view(buffer.get(), text.size()), [&] {
        ++letGo;
        std::memset(buffer.get(), '(', text.size());
        buffer.reset();
      });
      EXPECT_EQ(IndentSQL(lease, ini, ResultBudget(), threads), IndentSQL(text, ini))
          << "text [" << text << "]";
      EXPECT_EQ(letGo, 1);
      EXPECT_TRUE(lease.View().empty());
      lease.Done();  // a second time does nothing
      EXPECT_EQ(letGo, 1);
    }
  }
}

// Also for pieces the cutting never makes: quotes left open across pieces, blanks in front.
TEST_F(IndentSqlTest, ComputeLevelsMatchesLiteralOnAnyPieces) {
  std::mt19937 rng(99);
  const char* const texts[] = {"(",   ")",     "(a", "a)", "'",   "')", "('",
                               " (x", "\"(\"", "b",  "))", "(()", ""};
  for (int round = 0; round < 3000; ++round) {
    // Keywords of every pair of level changes the table has.
    SqlPieces pieces;
    for (size_t n = rng() % 12; n > 0; --n) {
      pieces.TextBuffer().append(texts[rng() % std::size(texts)]);
      pieces.Add(static_cast<uint8_t>(rng() % (kSqlKeywordCount + 1)), false);
    }
    std::vector<TypMidSql> slow = Records(pieces);
    ComputeLevels(pieces);
    reference::ComputeLevels(slow);
    ASSERT_NO_FATAL_FAILURE(ExpectSamePieces(Records(pieces), slow));
  }
}

// Levels past what a piece's record holds (some 30,000 either way) are kept exactly, also where a
// ")" returns to the level of its "(".
TEST_F(IndentSqlTest, ComputeLevelsKeepsDeepLevels) {
  SqlPieces pieces;
  auto add = [&](const char* text, int keyword, int times) {
    for (int k = 0; k < times; ++k) {
      pieces.TextBuffer().append(text);
      pieces.Add(static_cast<uint8_t>(keyword), false);
    }
  };
  add(" SELECT ", 2, 40000);  // one level deeper each
  add("(a ", 0, 1);
  add(" SELECT ", 2, 10);
  add(") ", 0, 1);           // back to the level of "(a "
  add(" UNION ", 5, 80000);  // one level up each, far below zero
  std::vector<TypMidSql> slow = Records(pieces);
  ComputeLevels(pieces);
  reference::ComputeLevels(slow);
  ASSERT_NO_FATAL_FAILURE(ExpectSamePieces(Records(pieces), slow));
  EXPECT_EQ(pieces.Level(40000), 40000);
  EXPECT_EQ(pieces.Level(40011), 40000);
  EXPECT_EQ(pieces.Level(pieces.size() - 1), 40000 - 80000);
}

// Non-blank bytes in order, ASCII letters folded to upper case.
std::string Visible(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (!IsBlank(static_cast<unsigned char>(c))) out.push_back(AsciiUpper(c));
  }
  return out;
}

// Whatever the settings, the output holds the input's non-blank bytes in order: reserved words
// may change case, one final ";" may go, and marker strings of the input become what they stand
// for (the generator keeps them apart by spaces so that each is whole).
TEST_F(IndentSqlTest, KeepsEveryNonBlankByte) {
  std::mt19937 rng(77);
  static const char* const kMarkers[][2] = {
      {"$LE1$", "("},  {"$RI1$", ")"},  {"$LE2$", "("},   {"$RI2$", ")"},
      {"$ILE1$", "("}, {"$IRE1$", ")"}, {"$RETURN$", ""},
  };
  for (int round = 0; round < 3000; ++round) {
    const Settings s = RandomSettings(rng);
    ini = s.AsIni();
    std::string text, want;
    for (int n = static_cast<int>(rng() % 60); n > 0; --n) {
      std::string token = reference::RandomSql(rng, 1);
      std::string visible = token;
      for (const auto& m : kMarkers) {
        if (token.find('$') != std::string::npos && Trim(token) == m[0]) visible = m[1];
      }
      if (token.find('$') != std::string::npos && visible == token) continue;  // a stray "$"
      // Markers inside comments stay as they are; the meaning test covers comments.
      if (token.find("--") != std::string::npos || token.find("/*") != std::string::npos) continue;
      text += token + " ";
      want += visible;
    }
    want = Visible(want);
    const std::string got = Visible(IndentSQL(text, ini));
    SCOPED_TRACE(testing::Message() << "text [" << text << "]");
    // The final ";" goes unless a quoted run left open holds it.
    if (s.lastKanma && !want.empty() && want.back() == ';' && got != want) want.pop_back();
    ASSERT_EQ(got, want);
  }
}

}  // namespace
}  // namespace qb
