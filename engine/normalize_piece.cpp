#include "engine/normalize_piece.h"

namespace qb {

SjisString NormalizePiece(std::string_view text) {
  SjisString out;
  out.reserve(text.size() + 8);
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\'' || c == '"') {
      size_t close = text.find(c, i + 1);
      size_t end = close == std::string_view::npos ? text.size() : close + 1;
      out.append(text.substr(i, end - i));
      i = end - 1;
      continue;
    }
    bool nextIsSpace = i + 1 < text.size() && text[i + 1] == ' ';
    if (c == ' ' && nextIsSpace) continue;
    out.push_back(c);
    if (c == ',' && !nextIsSpace) out.push_back(' ');
  }
  return out;
}

}  // namespace qb
