// The pieces of one statement while it is laid out: their texts one after another in one buffer,
// and per piece a record of four bytes (where its text ends, its level, its keyword and line
// breaks). A statement of small items has a piece every few bytes, so a record per piece with a
// string of its own, or even a record of eight bytes, would cost many times the text.
#pragma once

#include <algorithm>
#include <cassert>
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
  static constexpr int8_t kWideLevel = INT8_MIN;
  // The keyword's number takes the low bits of `mark`, the two line breaks the top two.
  static constexpr int kKeywordBits = 6;

  // Offset behind the piece's text from where its block's first piece begins; unused in a wide
  // block, whose ends stand in SqlPieces' table of wide ends.
  uint16_t end = 0;
  int8_t level = 0;  // IndentLevel, or kWideLevel
  uint8_t mark = 0;  // keyword number | line breaks << kKeywordBits
};
static_assert(sizeof(SqlPiece) == 4);

class SqlPieces {
 public:
  SqlPieces() : keywords_(SqlKeywords().data()) {}

  size_t size() const { return list_.size(); }
  bool empty() const { return list_.empty(); }

  std::string_view Text(size_t i) const {
    const auto [begin, size] = Where(i);
    return {text_.data() + begin, size};
  }
  // Where the piece's text begins in the texts' buffer, and its size.
  std::pair<size_t, size_t> Where(size_t i) const {
    const uint32_t block = blocks_[i / kBlock];
    if ((block & kWideBlock) != 0) return WhereInWideBlock(i);
    // Both ends in the block's records.
    const size_t from = i % kBlock == 0 ? 0 : list_[i - 1].end;
    return {block + from, list_[i].end - from};
  }
  // The texts' buffer, handed over whole: Text reads nothing after it, Where still says where
  // each text lies in it.
  SjisString ReleaseText() { return std::move(text_); }
  // The table entry of the piece's keyword, or nullptr.
  const TypMidSql* Keyword(size_t i) const {
    const unsigned k = list_[i].mark & kKeywordMask;
    return k == 0 ? nullptr : &keywords_[k - 1];
  }
  int32_t LevelBefore(size_t i) const { return Keyword(i) ? Keyword(i)->LevelBefore : 0; }
  int32_t LevelAfter(size_t i) const { return Keyword(i) ? Keyword(i)->LevelAfter : 0; }

  // kLevelFixed is set in the pieces' order, as their levels are, so it is kept as how many of
  // the first pieces have it.
  bool Has(size_t i, uint8_t flag) const {
    if (flag == SqlPiece::kLevelFixed) return i < fixedLevels_;
    return ((list_[i].mark >> SqlPiece::kKeywordBits) & flag) != 0;
  }
  void Set(size_t i, uint8_t flag, bool on) {
    if (flag == SqlPiece::kLevelFixed) {
      fixedLevels_ = on ? std::max(fixedLevels_, i + 1) : std::min(fixedLevels_, i);
      return;
    }
    const auto bits = static_cast<uint8_t>(flag << SqlPiece::kKeywordBits);
    list_[i].mark = static_cast<uint8_t>(on ? list_[i].mark | bits : list_[i].mark & ~bits);
  }
  int32_t Level(size_t i) const {
    const int8_t level = list_[i].level;
    return level != SqlPiece::kWideLevel ? level : WideLevel(i);
  }
  void SetLevel(size_t i, int32_t level) {
    if (level > INT8_MIN && level <= INT8_MAX) {
      list_[i].level = static_cast<int8_t>(level);
    } else {
      list_[i].level = SqlPiece::kWideLevel;
      SetWideLevel(i, level);
    }
  }

  // Room for the pieces and text bytes a caller expects, so that neither doubles while it grows.
  void Reserve(size_t pieces, size_t textBytes) {
    list_.reserve(pieces);
    blocks_.reserve(pieces / kBlock + 1);
    wide_.reserve(pieces / kBlock + 1);
    text_.reserve(textBytes);
  }
  // The buffer the next piece's text is appended to; Add ends the piece there.
  SjisString& TextBuffer() { return text_; }
  // A piece whose text is what TextBuffer() gained since the last piece; the keyword's line
  // breaks are the table's, BreakBefore also when breakBefore is set.
  void Add(uint8_t keyword, bool breakBefore);

  // Rewrites every piece's text as edit(text, scratch) returns it: a view of the text itself or
  // of scratch, never longer than the text, so that the buffer is rewritten in place. A block's
  // texts only shrink, so its ends still fit its records.
  template <class Edit>
  void EditTexts(Edit&& edit) {
    SjisString scratch;
    size_t write = 0, begin = 0;
    for (size_t b = 0; b < blocks_.size(); ++b) {
      const size_t first = b * kBlock, last = std::min(list_.size(), first + kBlock);
      const uint32_t oldBase = blocks_[b] & ~kWideBlock;
      const bool wide = (blocks_[b] & kWideBlock) != 0;
      uint32_t* const wideEnds = wide ? WideEnds(b) : nullptr;
      blocks_[b] = static_cast<uint32_t>(write) | (wide ? kWideBlock : 0);
      for (size_t i = first; i < last; ++i) {
        const size_t end = wide ? wideEnds[i - first] : oldBase + list_[i].end;
        const std::string_view old = std::string_view(text_).substr(begin, end - begin);
        scratch.clear();
        const std::string_view edited = edit(old, scratch);
        assert(edited.size() <= old.size());
        std::memmove(text_.data() + write, edited.data(), edited.size());
        begin = end;
        write += edited.size();
        if (wide) {
          wideEnds[i - first] = static_cast<uint32_t>(write);
        } else {
          list_[i].end = static_cast<uint16_t>(write - (blocks_[b] & ~kWideBlock));
        }
      }
    }
    text_.resize(write);
  }

 private:
  // The records come in blocks of kBlock pieces, each with the offset where its first piece
  // begins; a record's 16 bits of end reach as far as a block's texts do but for a piece of many
  // kilobytes, whose block keeps its ends in full (kWideBlock).
  static constexpr size_t kBlock = 64;
  static constexpr uint32_t kWideBlock = uint32_t{1} << 31;
  static constexpr unsigned kKeywordMask = (1u << SqlPiece::kKeywordBits) - 1;

  std::pair<size_t, size_t> WhereInWideBlock(size_t i) const;
  // The ends of wide block b.
  const uint32_t* WideEnds(size_t b) const { return wideEnds_.data() + wide_[b].ends; }
  uint32_t* WideEnds(size_t b) { return wideEnds_.data() + wide_[b].ends; }

  int32_t WideLevel(size_t i) const { return wideLevels_[wide_[i / kBlock].levels + i % kBlock]; }
  void SetWideLevel(size_t i, int32_t level);

  const TypMidSql* keywords_;  // SqlKeywords(), looked up once
  SjisString text_;
  std::vector<SqlPiece> list_;
  std::vector<uint32_t> blocks_;  // where each block's first piece begins, | kWideBlock
  // Per block, where its ends in full and its levels in full begin, when it has them (kNone
  // otherwise): a piece of many kilobytes, or nesting some 130 deep.
  struct WideBlock {
    static constexpr uint32_t kNone = UINT32_MAX;
    uint32_t ends = kNone, levels = kNone;
  };
  std::vector<WideBlock> wide_;
  std::vector<uint32_t> wideEnds_;   // kBlock ends for each block that has them
  std::vector<int32_t> wideLevels_;  // kBlock levels for each block that has them, kWideLevel's
  size_t fixedLevels_ = 0;           // the first pieces have kLevelFixed
};

}  // namespace qb
