#include "engine/sql/sql_line_join.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "tests/engine/sql/sql_reference.h"
#include "text/text_lines.h"

namespace qb {
namespace {

// Where the text's lines begin, 0 among them.
std::vector<size_t> LineStarts(std::string_view text) {
  std::vector<size_t> starts;
  for (size_t start = 0; start < text.size(); start = LineAt(text, start).next) {
    starts.push_back(start);
  }
  return starts;
}

// Joined in parts from `starts`, the text and the comments are the single pass's.
void ExpectJoinedAsOne(std::string_view text, std::string_view blank,
                       const std::vector<size_t>& starts) {
  const JoinedSql one = JoinSqlLines(text, blank);
  const JoinedSql parts = JoinSqlLinesFrom(text, blank, starts);
  std::string cuts;
  for (size_t start : starts) cuts += std::to_string(start) + " ";
  SCOPED_TRACE(testing::Message() << "blank [" << blank << "] parts at " << cuts << "text [" << text
                                  << "]");
  ASSERT_EQ(parts.text, one.text);
  ASSERT_EQ(parts.comments, one.comments);
}

// Lines that leave a quoted run or a block comment open, owe a space, end in a line comment,
// begin with spaces, hold nothing or only blanks.
const char* const kLines[] = {
    "select 'a, b", "c' as x,", "  y -- note  ", "",    "/* head", "",          "  tail */ z",
    "-- only",      "w ",       "\tv\f",         "\"q", "\"",      "/* one */", "from t;",
    "u /* open",    "*/",       "   ",           "end",
};

// Every part boundary that matters for the carry falls on a line of kLines joined with each kind
// of line end, with and without a line end behind the last line: at every line start alone, at
// every two, at all of them, and at random sets.
TEST(SqlLineJoinTest, PartsGiveTheSinglePassResult) {
  std::mt19937 rng(7);
  const std::vector<std::vector<std::string_view>> kEnds = {
      {"\r\n"}, {"\n"}, {"\r"}, {"\r\n", "\n", "\r"}};
  for (const std::vector<std::string_view>& ends : kEnds) {
    for (bool endsInEol : {false, true}) {
      std::string text;
      for (size_t i = 0; i < std::size(kLines); ++i) {
        text += kLines[i];
        if (i + 1 < std::size(kLines) || endsInEol) text += ends[i % ends.size()];
      }
      const std::vector<size_t> lines = LineStarts(text);
      ASSERT_EQ(lines.size(), std::size(kLines));
      for (std::string_view blank : {"", " "}) {
        ASSERT_NO_FATAL_FAILURE(ExpectJoinedAsOne(text, blank, lines));
        for (size_t a = 1; a < lines.size(); ++a) {
          ASSERT_NO_FATAL_FAILURE(ExpectJoinedAsOne(text, blank, {0, lines[a]}));
          for (size_t b = a + 1; b < lines.size(); ++b) {
            ASSERT_NO_FATAL_FAILURE(ExpectJoinedAsOne(text, blank, {0, lines[a], lines[b]}));
          }
        }
        for (int round = 0; round < 100; ++round) {
          std::vector<size_t> starts{0};
          for (size_t i = 1; i < lines.size(); ++i) {
            if (rng() % 3 == 0) starts.push_back(lines[i]);
          }
          ASSERT_NO_FATAL_FAILURE(ExpectJoinedAsOne(text, blank, starts));
        }
      }
    }
  }
}

// Random scripts of every kind of run, line end and blank, cut at random line starts, and cut by
// size into any number of parts, more than the lines included.
TEST(SqlLineJoinTest, RandomScriptsInPartsGiveTheSinglePassResult) {
  std::mt19937 rng(2718);
  for (int round = 0; round < 2000; ++round) {
    const std::string text = reference::RandomSql(rng, static_cast<int>(rng() % 80));
    const std::string_view blank = rng() % 2 ? " " : "";
    const std::vector<size_t> lines = LineStarts(text);
    std::vector<size_t> starts{0};
    for (size_t i = 1; i < lines.size(); ++i) {
      if (rng() % 2) starts.push_back(lines[i]);
    }
    ASSERT_NO_FATAL_FAILURE(ExpectJoinedAsOne(text, blank, starts));
    const size_t parts = 1 + rng() % 12;
    const JoinedSql one = JoinSqlLines(text, blank);
    const JoinedSql cut = JoinSqlLines(text, blank, parts);
    ASSERT_EQ(cut.text, one.text) << parts << " parts, text [" << text << "]";
    ASSERT_EQ(cut.comments, one.comments) << parts << " parts, text [" << text << "]";
  }
}

// Texts with no line start to cut at, or only line ends.
TEST(SqlLineJoinTest, TextsWithoutLinesToCut) {
  for (std::string_view text : {"", "a", "\r", "\n", "\r\n", "\r\r", "\n\r", "ab -- c"}) {
    for (size_t parts : {1, 2, 8}) {
      const JoinedSql one = JoinSqlLines(text, "");
      const JoinedSql cut = JoinSqlLines(text, "", parts);
      EXPECT_EQ(cut.text, one.text) << parts << " parts, text [" << text << "]";
      EXPECT_EQ(cut.comments, one.comments);
    }
  }
}

}  // namespace
}  // namespace qb
