// Results too large for memory end early with a message and leave the clipboard as it was.
#include "text/result_budget.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <string>

#include "engine/clip_data.h"
#include "engine/memory_clipboard.h"
#include "engine/operation_routines.h"
#include "engine/run_operation.h"
#include "engine/sql/indent_sql.h"
#include "engine/sql/sql_keywords.h"
#include "engine/sql/worker_pool.h"
#include "settings/typ_ini.h"

namespace qb {
namespace {

constexpr size_t kMB = size_t{1} << 20;

std::string Repeat(std::string_view part, size_t times) {
  std::string s;
  s.reserve(part.size() * times);
  for (size_t i = 0; i < times; ++i) s += part;
  return s;
}

std::string NestedParens(size_t depth) {
  return "SELECT " + std::string(depth, '(') + std::string(depth, ')');
}

TEST(ResultLimitFor, LargerOfTheFloorAndSixtyFourTimesTheInput) {
  EXPECT_EQ(ResultLimitFor(0), 256 * kMB);
  EXPECT_EQ(ResultLimitFor(4 * kMB), 256 * kMB);
  EXPECT_EQ(ResultLimitFor(4 * kMB + 1), 256 * kMB + 64);
  EXPECT_EQ(ResultLimitFor(10, 1000), 1000u);
  EXPECT_EQ(ResultLimitFor(static_cast<size_t>(-1) / 2), static_cast<size_t>(-1));
}

class ResultBudgetTest : public ::testing::Test {
 protected:
  TypData clip;
  TypIni ini;
};

struct GrowingCase {
  const char* name;
  OperationCode code;
  std::string input;
  std::function<void(TypIni&)> settings;  // from the defaults
};

// Every operation that can give more than it reads, with an input that shows how.
std::vector<GrowingCase> GrowingCases() {
  const std::string lines = Repeat("a ' x\r\n", 50);
  return {
      {"indent: nesting", OperationCode::IndentSQL, NestedParens(40), [](TypIni&) {}},
      {"indent: AS and a blank at line ends", OperationCode::IndentSQL,
       "select a as x, bbbbbbbbbbbb as y, (c) from t where (a = 1);",
       [](TypIni& ini) { ini.PlusLastSpace = true; }},
      {"indent: forced breaks", OperationCode::IndentSQL, "select a from t where x in (1, 2)",
       [](TypIni& ini) { ini.KyoseiKaigyo = true; }},
      {"indent-plus-sql", OperationCode::IndentPlusSQL, NestedParens(20), [](TypIni&) {}},
      {"plus-sql", OperationCode::PlusSQL, "a\r\nb;  ",
       [](TypIni& ini) { ini.Hensu = std::string(100, 'h'); }},
      {"plus-comment", OperationCode::PlusComment, lines,
       [](TypIni& ini) {
         ini.Comment = "-- ";
         ini.CommentAfter = true;
       }},
      {"pos-align: one long line", OperationCode::PosAlign,
       std::string(300, 'w') + " ' x // y\r\n" + lines + "  \r\nz // q",
       [](TypIni& ini) { ini.Pos2 = "//"; }},
      {"pos-align: no tab width", OperationCode::PosAlign, lines + "\r\n  ",
       [](TypIni& ini) { ini.BeforePlusCnt = 0; }},
      {"case-maker", OperationCode::CaseMaker,
       "Const " + std::string(200, 'N') + " = 1 ' n\r\n" + Repeat("Const A = 2\r\n", 30),
       [](TypIni&) {}},
      {"replace", OperationCode::Replace, Repeat("ab", 100),
       [](TypIni& ini) {
         ini.Search = "A";
         ini.Replace = std::string(50, 'r');
       }},
  };
}

// The count is exact: a limit of the result's own size lets it through, one byte less stops it.
TEST_F(ResultBudgetTest, LimitOfTheResultSizeIsTheLastThatPasses) {
  for (const GrowingCase& c : GrowingCases()) {
    ini = TypIni();
    c.settings(ini);
    const SjisString whole = RunRoutine(c.code, c.input, ini);
    ASSERT_FALSE(whole.empty()) << c.name;
    EXPECT_EQ(RunRoutine(c.code, c.input, ini, whole.size()), whole) << c.name;
    EXPECT_THROW(RunRoutine(c.code, c.input, ini, whole.size() - 1), ResultTooLargeError) << c.name;
  }
}

// Inputs whose results would take gigabytes stop at a limit of one megabyte, before the memory is
// taken: the test would run out of memory (or for minutes) otherwise.
TEST_F(ResultBudgetTest, HostileInputsStopAtTheLimit) {
  const GrowingCase cases[] = {
      {"20,000 nested parentheses", OperationCode::IndentSQL, NestedParens(20000), [](TypIni&) {}},
      {"nesting, then code", OperationCode::IndentPlusSQL, NestedParens(20000), [](TypIni&) {}},
      // Each statement within the limit (on eight threads each run of them too), all of them
      // together five times past it.
      {"a script of nestings, laid out side by side", OperationCode::IndentSQL,
       Repeat(NestedParens(200) + ";\r\n", 200), [](TypIni&) {}},
      {"AS after a wide field", OperationCode::IndentSQL,
       "select " + std::string(990, 'w') + " as w, " + Repeat("a as b, ", 100000) + "x from t",
       [](TypIni& ini) { ini.MaxKetasuAS = 999; }},
      {"one long line among many", OperationCode::PosAlign,
       std::string(100000, 'w') + " ' x\r\n" + Repeat("a ' x\r\n", 20000), [](TypIni&) {}},
      {"one long name among many", OperationCode::CaseMaker,
       "Const " + std::string(100000, 'N') + "\r\n" + Repeat("Const A\r\n", 20000), [](TypIni&) {}},
      {"a long replacement", OperationCode::Replace, std::string(100000, 'a'),
       [](TypIni& ini) {
         ini.Search = "a";
         ini.Replace = std::string(100000, 'r');
       }},
      {"a long comment mark", OperationCode::PlusComment, Repeat("\r\n", 100000),
       [](TypIni& ini) { ini.Comment = std::string(100000, '-'); }},
      {"a long variable name", OperationCode::PlusSQL, Repeat("\r\n", 100000),
       [](TypIni& ini) { ini.Hensu = std::string(100000, 'v'); }},
  };
  for (const GrowingCase& c : cases) {
    ini = TypIni();
    c.settings(ini);
    EXPECT_THROW(RunRoutine(c.code, c.input, ini, ResultLimitFor(c.input.size(), kMB)),
                 ResultTooLargeError)
        << c.name;
  }
}

TEST_F(ResultBudgetTest, OperationTooLargeLeavesTheClipboardAsItWas) {
  const std::string input = NestedParens(20000);
  MemoryClipboard clipboard(input);
  NullBusyCursor cursor;
  OperationPorts ports{clipboard, cursor, {}};
  try {
    RunOperation(OperationCode::IndentSQL, ports, clip, ini, kMB);
    FAIL() << "no error";
  } catch (const QuillboxError& e) {
    EXPECT_STREQ(e.what(), "結果が大きすぎます。");
  }
  EXPECT_EQ(clipboard.Content(), SjisString(input));
  EXPECT_EQ(clipboard.Writes(), 0);
  EXPECT_EQ(clip.ClipText, input);
  EXPECT_EQ(cursor.Depth(), 0);
  // The same operation within the limit goes through.
  MemoryClipboard small(NestedParens(3));
  OperationPorts smallPorts{small, cursor, {}};
  RunOperation(OperationCode::IndentSQL, smallPorts, clip, ini, kMB);
  EXPECT_EQ(small.Writes(), 1);
}

// Parts of one result built side by side share the limit: each part may count past what is left
// only until it settles, which it does every kSettleBytes, so together they never run more than
// that per part past the limit.
TEST(ResultBudgetShare, PartsTogetherStayWithinTheLimit) {
  constexpr size_t kStep = ResultBudget::kSettleBytes;
  ResultBudget whole(3 * kStep);
  whole.Grow(kStep / 2);
  std::atomic<size_t> pool = whole.Used();
  ResultBudget a = whole.Share(pool), b = whole.Share(pool);
  a.Grow(kStep - 1);  // not settled yet
  EXPECT_EQ(pool.load(), kStep / 2);
  a.Grow(1);  // settles
  EXPECT_EQ(pool.load(), kStep / 2 + kStep);
  b.Grow(kStep);
  EXPECT_EQ(pool.load(), kStep / 2 + 2 * kStep);
  // Half a step is left: a part that counts it goes through, one byte more stops the other.
  a.Grow(kStep / 2);
  b.Grow(1);
  a.Settle();
  EXPECT_THROW(b.Settle(), ResultTooLargeError);
  EXPECT_EQ(pool.load(), 3 * kStep);
  // A part alone stops at the limit too, settled or not.
  ResultBudget c = whole.Share(pool);
  EXPECT_THROW(c.Grow(3 * kStep), ResultTooLargeError);
  // A budget that is no part settles nothing.
  whole.Settle();
  EXPECT_EQ(whole.Used(), kStep / 2);
}

// A script whose statements are laid out side by side is counted as a whole: a limit of the
// result's size lets it through, one byte less stops it, on any number of threads, also where
// each statement alone stays far within the limit. Without comments the layout is the result.
TEST_F(ResultBudgetTest, StatementsSideBySideCountAsAWhole) {
  std::string script;
  for (int i = 0; i < 40; ++i) {
    script += i % 7 == 3 ? NestedParens(60) : "select a as x, bb as y from t where a = 1";
    script += ";\r\n";
  }
  const SjisString whole = IndentSQL(script, ini, ResultBudget());
  for (size_t threads : {1, 2, 3, 8}) {
    WorkerPool pool(threads);
    const LayoutThreads side{&pool, 0};
    EXPECT_EQ(IndentSQL(script, ini, ResultBudget(whole.size()), side), whole) << threads;
    EXPECT_THROW(IndentSQL(script, ini, ResultBudget(whole.size() - 1), side), ResultTooLargeError)
        << threads;
    EXPECT_THROW(IndentSQL(script, ini, ResultBudget(whole.size() / 2), side), ResultTooLargeError)
        << threads;
  }
}

}  // namespace
}  // namespace qb
