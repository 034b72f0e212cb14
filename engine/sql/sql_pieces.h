// The pieces of one statement while it is laid out: their texts one after another in one buffer,
// and per piece a record of eight bytes (where its text ends, its level, its keyword, its line
// breaks). A statement of small items has a piece every few bytes, so a record per piece with a
// string of its own would cost many times the text.
#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/sql/formatter_records.h"
#include "engine/sql/sql_keywords.h"
#include "text/sjis.h"

namespace qb {

struct SqlPiece {
  static constexpr uint8_t kBreakBefore = 1, kBreakAfter = 2, kLevelFixed = 4;

  // A level too deep for the record stands in SqlPieces' table of wide levels.
  static constexpr int16_t kWideLevel = INT16_MIN;

  uint32_t end = 0;     // offset behind the piece's text in the pieces' buffer
  int16_t level = 0;    // IndentLevel, or kWideLevel
  uint8_t keyword = 0;  // its number in SqlKeywords(), 0 for none
  uint8_t flags = 0;
};
static_assert(sizeof(SqlPiece) == 8);

class SqlPieces {
 public:
  SqlPieces() : keywords_(SqlKeywords().data()) {}

  size_t size() const { return list_.size(); }
  bool empty() const { return list_.empty(); }

  std::string_view Text(size_t i) const {
    const size_t begin = i == 0 ? 0 : list_[i - 1].end;
    return std::string_view(text_).substr(begin, list_[i].end - begin);
  }
  // The table entry of the piece's keyword, or nullptr.
  const TypMidSql* Keyword(size_t i) const {
    const uint8_t k = list_[i].keyword;
    return k == 0 ? nullptr : &keywords_[k - 1];
  }
  int32_t LevelBefore(size_t i) const { return Keyword(i) ? Keyword(i)->LevelBefore : 0; }
  int32_t LevelAfter(size_t i) const { return Keyword(i) ? Keyword(i)->LevelAfter : 0; }

  bool Has(size_t i, uint8_t flag) const { return (list_[i].flags & flag) != 0; }
  void Set(size_t i, uint8_t flag, bool on) {
    list_[i].flags = static_cast<uint8_t>(on ? list_[i].flags | flag : list_[i].flags & ~flag);
  }
  int32_t Level(size_t i) const {
    const int16_t level = list_[i].level;
    return level != SqlPiece::kWideLevel ? level : WideLevel(i);
  }
  void SetLevel(size_t i, int32_t level) {
    if (level > INT16_MIN && level <= INT16_MAX) {
      list_[i].level = static_cast<int16_t>(level);
    } else {
      list_[i].level = SqlPiece::kWideLevel;
      SetWideLevel(i, level);
    }
  }

  // Room for the pieces and text bytes a caller expects, so that neither doubles while it grows.
  void Reserve(size_t pieces, size_t textBytes) {
    list_.reserve(pieces);
    text_.reserve(textBytes);
  }
  // The buffer the next piece's text is appended to; Add ends the piece there.
  SjisString& TextBuffer() { return text_; }
  // A piece whose text is what TextBuffer() gained since the last piece; the keyword's line
  // breaks are the table's, BreakBefore also when breakBefore is set.
  void Add(uint8_t keyword, bool breakBefore);

  // Rewrites every piece's text as edit(text, scratch) returns it: a view of the text itself or
  // of scratch, never longer than the text, so that the buffer is rewritten in place.
  template <class Edit>
  void EditTexts(Edit&& edit) {
    SjisString scratch;
    size_t write = 0, begin = 0;
    for (SqlPiece& piece : list_) {
      const std::string_view old = std::string_view(text_).substr(begin, piece.end - begin);
      scratch.clear();
      const std::string_view edited = edit(old, scratch);
      std::memmove(text_.data() + write, edited.data(), edited.size());
      begin = piece.end;
      write += edited.size();
      piece.end = static_cast<uint32_t>(write);
    }
    text_.resize(write);
  }

 private:
  int32_t WideLevel(size_t i) const;
  void SetWideLevel(size_t i, int32_t level);

  const TypMidSql* keywords_;  // SqlKeywords(), looked up once
  // The levels of kWideLevel, by piece in ascending order: only nesting some 30,000 deep has any.
  std::vector<std::pair<uint32_t, int32_t>> wideLevels_;
  SjisString text_;
  std::vector<SqlPiece> list_;
};

}  // namespace qb
