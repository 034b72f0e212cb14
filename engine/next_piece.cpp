#include "engine/next_piece.h"

#include "engine/piece_scanner.h"
#include "engine/sql_keywords.h"
#include "settings/typ_ini.h"

namespace qb {

NextPieceResult NextPiece(std::string_view text, const TypIni& ini) {
  KeywordMatcher matcher(SqlKeywords(), ini.KyoseiKaigyo);
  PieceScanner scanner(matcher);
  scanner.Feed(text);
  NextPieceResult result;
  result.piece = SjisString(text.substr(0, scanner.Cut()));
  result.pieceText = result.piece;
  if (result.pieceText.empty() || result.pieceText.back() != ' ') result.pieceText.push_back(' ');
  result.index = scanner.Index();
  return result;
}

}  // namespace qb
