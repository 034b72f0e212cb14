#include "engine/sql/normalize_piece.h"

#include "text/byte_scan.h"

namespace qb {

namespace {

// The bytes that may change what follows: a space, a comma, and the quotes, whose runs stay.
using Special = ByteSet<0, ' ', ',', '\'', '"'>;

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
  ForEachInSet<Special>(text, 0, [&](size_t i) QB_INLINE_CALLBACK -> size_t {
    const char c = text[i];
    if (c == '\'' || c == '"') {
      const size_t close = text.find(c, i + 1);
      return close == std::string_view::npos ? text.size() : close + 1;
    }
    const bool nextIsSpace = i + 1 < text.size() && text[i + 1] == ' ';
    if (c == ' ') {
      if (!nextIsSpace) return i + 1;
      // A run of spaces: only its last stays.
      size_t end = i + 2;
      while (end < text.size() && text[end] == ' ') ++end;
      out.append(text.substr(copied, i - copied));
      copied = end - 1;
      return end;
    }
    if (!nextIsSpace) {
      out.append(text.substr(copied, i + 1 - copied)).push_back(' ');
      copied = i + 1;
    }
    return i + 1;
  });
  out.append(text.substr(copied));
}

}  // namespace qb
