#include "engine/sql_keywords.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/reserved_words.h"

namespace qb {
namespace {

TEST(BuildSqlKeywords, ParsesTheRowsAndAppendsTheMarkers) {
  struct Row {
    const char* text;
    const char* keyWord;
    int before, after;
    bool breakBefore, breakAfter, normal;
  } want[] = {
      {",", "", 0, 0, false, true, true},
      {" SELECT ", "SELECT", 0, 1, false, true, true},
      {" DISTINCT ", "DISTINCT", -1, 1, false, true, true},
      {" DISTINCTROW ", "DISTINCTROW", -1, 1, false, true, true},
      {" UNION ", "UNION", -1, 0, true, true, true},
      {" ALL ", "ALL", 0, 0, false, true, true},
      {" FROM ", "FROM", -1, 1, true, true, true},
      {" GROUP BY ", "GROUP", -1, 1, true, true, true},
      {" ORDER BY ", "ORDER", -1, 1, true, true, true},
      {" HAVING ", "HAVING", -1, 1, true, true, true},
      {" FOR UPDATE OF ", "FOR", -1, 1, true, true, true},
      {" NOWAIT ", "NOWAIT", -1, 1, true, true, true},
      {" WHERE ", "WHERE", -1, 1, true, true, true},
      {" AND ", "AND", 0, 0, false, true, true},
      {" OR ", "OR", 0, 0, false, true, true},
      {" ON ", "ON", 0, 0, false, true, true},
      {" INSERT INTO ", "INSERT", 0, 0, false, false, true},
      {" SET ", "SET", 0, 1, false, true, true},
      {" LEFT JOIN ", "LEFT", 0, 0, true, false, true},
      {" INNER JOIN ", "INNER", 0, 0, true, false, true},
      {" RIGHT JOIN ", "RIGHT", 0, 0, true, false, true},
      {" VALUES ", "VALUES", 0, 0, true, false, true},
      {" DELETE ", "DELETE", 0, 1, false, true, true},
      {" PIVOT ", "PIVOT", -1, 1, true, true, true},
      {"(", "", 0, 0, true, false, false},
      {")", "", 0, 0, true, false, false},
      {"$LE1$", "", 0, 0, true, false, true},
      {"$RI1$", "", -1, 0, true, false, true},
      {"$LE2$", "", 0, 1, true, true, true},
      {"$RI2$", "", -1, 0, true, true, true},
      {"$ILE1$", "", 0, 1, true, true, true},
      {"$IRE1$", "", -1, 0, true, true, true},
      {"$RETURN$", "", 0, 0, true, false, true},
  };
  SqlKeywords.assign(3, TypMidSql());  // a second build starts from scratch
  BuildSqlKeywords();
  ASSERT_EQ(SqlKeywords.size(), std::size(want));
  ASSERT_EQ(SqlKeywords.size(), static_cast<size_t>(kSqlKeywordCount));
  for (size_t i = 0; i < std::size(want); ++i) {
    const TypMidSql& k = SqlKeywords[i];
    SCOPED_TRACE(i + 1);
    EXPECT_EQ(k.Text, want[i].text);
    EXPECT_EQ(k.KeyLen, static_cast<int32_t>(k.Text.size()));
    EXPECT_EQ(k.KeyWord, want[i].keyWord);
    EXPECT_EQ(k.LevelBefore, want[i].before);
    EXPECT_EQ(k.LevelAfter, want[i].after);
    EXPECT_EQ(k.BreakBefore, want[i].breakBefore);
    EXPECT_EQ(k.BreakAfter, want[i].breakAfter);
    EXPECT_EQ(k.NormalMode, want[i].normal);
    EXPECT_FALSE(k.LevelFixed);
    EXPECT_EQ(k.IndentLevel, 0);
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
