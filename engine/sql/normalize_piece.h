// The spacing clean-up of one piece of the formatted SQL.
#pragma once

#include <string_view>

#include "text/sjis.h"

namespace qb {

// Outside quoted runs: of a run of spaces only the last stays, and a comma gets a space behind
// it when it has none. Quoted runs are copied as they are.
SjisString NormalizePiece(std::string_view text);

// The same appended to out.
void NormalizePieceInto(std::string_view text, SjisString& out);

}  // namespace qb
