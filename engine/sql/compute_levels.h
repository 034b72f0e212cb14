// The indentation level of every piece of the formatted SQL.
#pragma once

#include "engine/sql/sql_pieces.h"

namespace qb {

// Carries a running level through the pieces (LevelBefore, then LevelAfter of each); a piece
// that holds the ")" matching a piece that starts with "(" returns to that piece's level.
// Sets the level of every piece, and kLevelFixed.
void ComputeLevels(SqlPieces& pieces);

}  // namespace qb
