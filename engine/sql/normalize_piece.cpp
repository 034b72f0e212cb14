#include "engine/sql/normalize_piece.h"

#include <array>

namespace qb {

namespace {

constexpr std::array<bool, 256> kSpecial = [] {
  std::array<bool, 256> table{};
  for (unsigned char c : {' ', ',', '\'', '"'}) table[c] = true;
  return table;
}();

bool IsSpecial(char c) {
  return kSpecial[static_cast<unsigned char>(c)];
}

}  // namespace

SjisString NormalizePiece(std::string_view text) {
  SjisString out;
  out.reserve(text.size() + 8);
  NormalizePieceInto(text, out);
  return out;
}

void NormalizePieceInto(std::string_view text, SjisString& out) {
  // text[copied, i) goes out as it is; only a space before a space and a comma without one
  // change anything, so the bytes are appended in runs between those.
  size_t copied = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    while (i < text.size() && !IsSpecial(text[i])) ++i;
    if (i == text.size()) break;
    const char c = text[i];
    if (c == '\'' || c == '"') {
      const size_t close = text.find(c, i + 1);
      if (close == std::string_view::npos) break;
      i = close;
      continue;
    }
    const bool nextIsSpace = i + 1 < text.size() && text[i + 1] == ' ';
    if (nextIsSpace) {
      if (c == ' ') {
        out.append(text.substr(copied, i - copied));
        copied = i + 1;
      }
      continue;
    }
    if (c == ',') {
      out.append(text.substr(copied, i + 1 - copied)).push_back(' ');
      copied = i + 1;
    }
  }
  out.append(text.substr(copied));
}

}  // namespace qb
