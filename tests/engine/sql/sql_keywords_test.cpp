#include "engine/sql/sql_keywords.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/sql/reserved_words.h"
#include "text/sjis.h"

namespace qb {
namespace {

TEST(SqlKeywords, RowsThatShapeTheLayout) {
  struct Row {
    size_t number;  // from 1, as the formatter numbers keywords
    const char* text;
    const char* keyWord;
    int before, after;
    bool breakBefore, breakAfter, normal;
  } want[] = {
      {1, ",", "", 0, 0, false, true, true},
      {2, " SELECT ", "SELECT", 0, 1, false, true, true},
      {7, " FROM ", "FROM", -1, 1, true, true, true},
      {8, " GROUP BY ", "GROUP", -1, 1, true, true, true},  // the key word is the first word
      {17, " INSERT INTO ", "INSERT", 0, 0, false, false, true},
      {19, " LEFT JOIN ", "LEFT", 0, 0, true, false, true},
      {25, "(", "", 0, 0, true, false, false},  // cut only where breaks are forced
      {27, "$LE1$", "", 0, 0, true, false, true},
      {30, "$RI2$", "", -1, 0, true, true, true},
      {33, "$RETURN$", "", 0, 0, true, false, true},
  };
  const std::vector<TypMidSql>& table = SqlKeywords();
  ASSERT_EQ(table.size(), static_cast<size_t>(kSqlKeywordCount));
  for (const Row& w : want) {
    const TypMidSql& k = table[w.number - 1];
    SCOPED_TRACE(w.number);
    EXPECT_EQ(k.Text, w.text);
    EXPECT_EQ(k.KeyWord, w.keyWord);
    EXPECT_EQ(k.LevelBefore, w.before);
    EXPECT_EQ(k.LevelAfter, w.after);
    EXPECT_EQ(k.BreakBefore, w.breakBefore);
    EXPECT_EQ(k.BreakAfter, w.breakAfter);
    EXPECT_EQ(k.NormalMode, w.normal);
  }
}

TEST(SqlKeywords, EveryEntryIsWellFormed) {
  const std::vector<TypMidSql>& table = SqlKeywords();
  EXPECT_EQ(&table, &SqlKeywords());  // one table, built once
  EXPECT_EQ(table, BuildSqlKeywords());
  std::set<SjisString> texts;
  for (size_t i = 0; i < table.size(); ++i) {
    const TypMidSql& k = table[i];
    SCOPED_TRACE(k.Text);
    EXPECT_TRUE(texts.insert(k.Text).second) << "twice in the table";
    EXPECT_EQ(k.KeyLen, static_cast<int32_t>(k.Text.size()));
    EXPECT_TRUE(k.LevelBefore == 0 || k.LevelBefore == -1);
    EXPECT_TRUE(k.LevelAfter == 0 || k.LevelAfter == 1);
    EXPECT_FALSE(k.LevelFixed);
    EXPECT_EQ(k.IndentLevel, 0);
    // Words stand between spaces, so that no longer word is cut at one of them.
    if (!k.KeyWord.empty()) {
      EXPECT_EQ(k.Text, " " + SjisString(Trim(k.Text)) + " ");
      EXPECT_TRUE(k.Text.starts_with(" " + k.KeyWord + " "));
    }
    // The rows come first, in the order written; the markers behind them.
    if (i < SqlKeywordRows.size()) {
      EXPECT_TRUE(SqlKeywordRows[i].starts_with(k.Text + "$"));
    } else {
      EXPECT_TRUE(k.Text.starts_with("$") && k.Text.ends_with("$"));
    }
  }
  for (std::string_view row : SqlKeywordRows) EXPECT_EQ(row.size(), 37u) << row;
}

TEST(IsReservedWord, FindsExactlyTheHundredWords) {
  EXPECT_TRUE(std::is_sorted(ReservedWords.begin(), ReservedWords.end()));
  EXPECT_EQ(std::adjacent_find(ReservedWords.begin(), ReservedWords.end()), ReservedWords.end());
  for (std::string_view w : ReservedWords) EXPECT_TRUE(IsReservedWord(w)) << w;
  for (const char* w : {"top", "TOPS", "TO", "", "A", "ZZZ", "VARCHAR3", "NVL1", "SELECT "}) {
    EXPECT_FALSE(IsReservedWord(w)) << w;
  }
  EXPECT_TRUE(IsReservedWord("TOP"));
  EXPECT_TRUE(IsReservedWord("TO_NUMBER"));
}

}  // namespace
}  // namespace qb
