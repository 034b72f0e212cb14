// The formatter's piece cutter: the text up to the next cut at a keyword of SqlKeywords.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/sjis.h"
#include "settings/typ_ini.h"

namespace qb {

struct NextPieceResult {
  SjisString piece;      // the first bytes of the text, up to the cut
  SjisString pieceText;  // the piece, ending in a space
  int32_t index = 0;     // keyword number of the piece in SqlKeywords (from 1); 0 for none
};

// Cuts in front of a BreakBefore keyword, behind a BreakAfter one, and around a keyword that
// starts the text. Quoted runs are never cut; unless ini.KyoseiKaigyo is set, neither is text
// inside parentheses.
NextPieceResult NextPiece(std::string_view text, const TypIni& ini);

}  // namespace qb
