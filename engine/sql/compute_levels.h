// The indentation level of every piece of the formatted SQL.
#pragma once

#include <vector>

#include "engine/sql/formatter_records.h"

namespace qb {

// Carries a running level through the pieces (LevelBefore, then LevelAfter of each); a piece
// that holds the ")" matching a piece that starts with "(" returns to that piece's level.
// Sets IndentLevel and LevelFixed of every piece.
void ComputeLevels(std::vector<TypMidSql>& pieces);

}  // namespace qb
