#include "engine/sql/sql_pieces.h"

#include <algorithm>
#include <cassert>
#include <cstdint>

#include "text/result_budget.h"

namespace qb {

void SqlPieces::Add(uint8_t keyword, bool breakBefore) {
  // Offsets of 31 bits: a statement of 2 GB is far past any result limit.
  if (text_.size() >= kWideBlock) throw ResultTooLargeError();
  assert(keyword <= kKeywordMask);
  const size_t i = list_.size();
  const size_t b = i / kBlock;
  if (i % kBlock == 0) {
    blocks_.push_back(i == 0 ? 0 : static_cast<uint32_t>(Where(i - 1).first + Where(i - 1).second));
    wide_.emplace_back();
  }
  SqlPiece& piece = list_.emplace_back();
  const auto end = static_cast<uint32_t>(text_.size());
  if ((blocks_[b] & kWideBlock) == 0 && end - blocks_[b] > UINT16_MAX) {
    // A long piece: the block's ends in full from here on.
    wide_[b].ends = static_cast<uint32_t>(wideEnds_.size());
    for (size_t k = b * kBlock; k < i; ++k) wideEnds_.push_back(blocks_[b] + list_[k].end);
    wideEnds_.resize(wideEnds_.size() + kBlock - i % kBlock);
    blocks_[b] |= kWideBlock;
  }
  if ((blocks_[b] & kWideBlock) != 0) {
    WideEnds(b)[i % kBlock] = end;
  } else {
    piece.end = static_cast<uint16_t>(end - blocks_[b]);
  }
  const TypMidSql* entry = keyword == 0 ? nullptr : &keywords_[keyword - 1];
  const bool before = breakBefore || (entry != nullptr && entry->BreakBefore);
  const bool after = entry != nullptr && entry->BreakAfter;
  const unsigned breaks =
      (before ? SqlPiece::kBreakBefore : 0) | (after ? SqlPiece::kBreakAfter : 0);
  piece.mark = static_cast<uint8_t>(keyword | breaks << SqlPiece::kKeywordBits);
}

std::pair<size_t, size_t> SqlPieces::WhereInWideBlock(size_t i) const {
  const uint32_t* const ends = WideEnds(i / kBlock);
  const size_t begin = i % kBlock == 0 ? blocks_[i / kBlock] & ~kWideBlock : ends[i % kBlock - 1];
  return {begin, ends[i % kBlock] - begin};
}

void SqlPieces::SetWideLevel(size_t i, int32_t level) {
  WideBlock& block = wide_[i / kBlock];
  if (block.levels == WideBlock::kNone) {
    block.levels = static_cast<uint32_t>(wideLevels_.size());
    wideLevels_.resize(wideLevels_.size() + kBlock);
  }
  wideLevels_[block.levels + i % kBlock] = level;
}

}  // namespace qb
