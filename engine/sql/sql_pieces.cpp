#include "engine/sql/sql_pieces.h"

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

}  // namespace qb
