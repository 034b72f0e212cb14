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
  for (size_t i = 0; i < text.size(); ++i) {
    // Bytes that change nothing are copied as one run.
    size_t run = i;
    while (run < text.size() && !IsSpecial(text[run])) ++run;
    out.append(text.substr(i, run - i));
    if (run == text.size()) break;
    i = run;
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
}

}  // namespace qb
