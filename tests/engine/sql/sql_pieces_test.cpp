// The pieces' compact records: every text, keyword, line break and level read back as it was
// set, also where a block of pieces holds more text than a record's 16 bits of end reach, and
// after the texts are rewritten in place.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/sql/sql_keywords.h"
#include "engine/sql/sql_pieces.h"

namespace qb {
namespace {

struct Want {
  std::string text;
  uint8_t keyword;
  bool breakBefore;
};

void ExpectPieces(const SqlPieces& pieces, const std::vector<Want>& want) {
  ASSERT_EQ(pieces.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    ASSERT_EQ(pieces.Text(i), want[i].text) << "piece " << i;
    const TypMidSql* entry = want[i].keyword == 0 ? nullptr : &SqlKeywords()[want[i].keyword - 1];
    ASSERT_EQ(pieces.Keyword(i), entry) << "piece " << i;
    ASSERT_EQ(pieces.Has(i, SqlPiece::kBreakBefore),
              want[i].breakBefore || (entry != nullptr && entry->BreakBefore))
        << "piece " << i;
    ASSERT_EQ(pieces.Has(i, SqlPiece::kBreakAfter), entry != nullptr && entry->BreakAfter)
        << "piece " << i;
  }
}

TEST(SqlPiecesTest, RecordsReadBackAcrossLongPieces) {
  // Texts of a few bytes with, now and then, one of tens of kilobytes: alone in its block, at a
  // block's start or end, or many of a few kilobytes that together pass 64 KB.
  struct Shape {
    const char* name;
    size_t pieces;
    size_t longEvery;  // 0: none
    size_t longBytes;
  };
  const Shape shapes[] = {
      {"short only", 1000, 0, 0},
      {"one long in the first block", 200, 150, 70000},
      {"long at block starts", 400, 64, 66000},
      {"long at block ends", 400, 64 * 3 + 63, 80000},
      {"blocks of mid-size pieces", 300, 1, 1100},
      {"just below the reach", 130, 64, 65535 - 63},
  };
  std::mt19937 rng(5);
  for (const Shape& shape : shapes) {
    SCOPED_TRACE(shape.name);
    SqlPieces pieces;
    std::vector<Want> want;
    for (size_t i = 0; i < shape.pieces; ++i) {
      const bool isLong = shape.longEvery != 0 && i % shape.longEvery == shape.longEvery - 1;
      std::string text(isLong ? shape.longBytes : rng() % 4, 'a');
      for (char& c : text) c = static_cast<char>('a' + rng() % 26);
      const auto keyword = static_cast<uint8_t>(rng() % (SqlKeywords().size() + 1));
      const bool breakBefore = rng() % 3 == 0;
      pieces.TextBuffer().append(text);
      pieces.Add(keyword, breakBefore);
      want.push_back({text, keyword, breakBefore});
    }
    ASSERT_NO_FATAL_FAILURE(ExpectPieces(pieces, want));
    // Each text loses its first byte, or all but its last, rewritten in place.
    pieces.EditTexts([](std::string_view text, std::string&) {
      return text.size() > 5 ? text.substr(text.size() - 1) : text.substr(text.empty() ? 0 : 1);
    });
    for (Want& w : want) {
      w.text = w.text.size() > 5 ? w.text.substr(w.text.size() - 1)
                                 : w.text.substr(w.text.empty() ? 0 : 1);
    }
    ASSERT_NO_FATAL_FAILURE(ExpectPieces(pieces, want));
    // Where each text lies in the buffer handed over.
    const std::string texts = pieces.ReleaseText();
    for (size_t i = 0; i < want.size(); ++i) {
      const auto [begin, size] = pieces.Where(i);
      ASSERT_EQ(texts.substr(begin, size), want[i].text);
    }
  }
}

TEST(SqlPiecesTest, LevelsAndLineBreaksAsSet) {
  SqlPieces pieces;
  const int32_t levels[] = {0, 1, -1, 127, 128, -127, -128, 30000, -40000, 5, 200, 0};
  for (size_t i = 0; i < std::size(levels); ++i) {
    pieces.TextBuffer().append("x ");
    pieces.Add(0, false);
  }
  for (size_t i = 0; i < std::size(levels); ++i) pieces.SetLevel(i, levels[i]);
  // Set again out of order, from deep to shallow and back.
  pieces.SetLevel(4, 3);
  pieces.SetLevel(1, 1000);
  pieces.SetLevel(10, -129);
  for (size_t i = 0; i < std::size(levels); ++i) {
    const int32_t want = i == 4 ? 3 : i == 1 ? 1000 : i == 10 ? -129 : levels[i];
    EXPECT_EQ(pieces.Level(i), want) << "piece " << i;
  }
  pieces.Set(3, SqlPiece::kBreakAfter, true);
  pieces.Set(3, SqlPiece::kBreakBefore, true);
  pieces.Set(3, SqlPiece::kBreakBefore, false);
  EXPECT_TRUE(pieces.Has(3, SqlPiece::kBreakAfter));
  EXPECT_FALSE(pieces.Has(3, SqlPiece::kBreakBefore));
  EXPECT_EQ(pieces.Keyword(3), nullptr);  // the flags leave the keyword alone
  EXPECT_EQ(pieces.Level(3), 127);
}

}  // namespace
}  // namespace qb
