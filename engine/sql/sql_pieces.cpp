#include "engine/sql/sql_pieces.h"

#include <algorithm>
#include <limits>

#include "text/result_budget.h"

namespace qb {

void SqlPieces::Add(uint8_t keyword, bool breakBefore) {
  // Offsets of 32 bits: a statement of 4 GB is far past any result limit.
  if (text_.size() > std::numeric_limits<uint32_t>::max()) throw ResultTooLargeError();
  SqlPiece& piece = list_.emplace_back();
  piece.end = static_cast<uint32_t>(text_.size());
  piece.keyword = keyword;
  const TypMidSql* entry = Keyword(list_.size() - 1);
  const bool before = breakBefore || (entry != nullptr && entry->BreakBefore);
  const bool after = entry != nullptr && entry->BreakAfter;
  piece.flags = static_cast<uint8_t>((before ? SqlPiece::kBreakBefore : 0) |
                                     (after ? SqlPiece::kBreakAfter : 0));
}

int32_t SqlPieces::WideLevel(size_t i) const {
  const auto it =
      std::lower_bound(wideLevels_.begin(), wideLevels_.end(),
                       std::pair<uint32_t, int32_t>(static_cast<uint32_t>(i), INT32_MIN));
  return it->second;  // there whenever the record says kWideLevel
}

void SqlPieces::SetWideLevel(size_t i, int32_t level) {
  const std::pair<uint32_t, int32_t> entry(static_cast<uint32_t>(i), level);
  if (wideLevels_.empty() || wideLevels_.back().first < entry.first) {
    wideLevels_.push_back(entry);  // levels are set in the pieces' order
    return;
  }
  const auto it = std::lower_bound(wideLevels_.begin(), wideLevels_.end(),
                                   std::pair<uint32_t, int32_t>(entry.first, INT32_MIN));
  if (it != wideLevels_.end() && it->first == entry.first) {
    it->second = level;
  } else {
    wideLevels_.insert(it, entry);
  }
}

}  // namespace qb
