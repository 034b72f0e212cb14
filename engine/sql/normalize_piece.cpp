#include "engine/sql/normalize_piece.h"

#include <bit>
#include <cstdint>

#include "text/byte_scan.h"

namespace qb {

namespace {

// Offset of the first byte at or behind i that changes what follows, or may: a space in front of
// a space, a comma without a space behind it, a quote (whose run stays as it is); text.size() when
// none does. Most spaces stand alone and most commas have their space, so the walk passes over
// them sixteen at a time.
size_t NextSpecial(std::string_view text, size_t i) {
  const char* p = text.data();
  const size_t n = text.size();
#if defined(__SSE2__)
  using Space = ByteSet<0, ' '>;
  // Bit k: whether p[at + k] is special, for the 16 bytes there with the byte behind them.
  const auto mask = [p](size_t at) {
    const uint32_t spaceBehind = Space::Mask(p + at + 1);
    return (Space::Mask(p + at) & spaceBehind) | (ByteSet<0, ','>::Mask(p + at) & ~spaceBehind) |
           ByteSet<0, '\'', '"'>::Mask(p + at);
  };
  if (n >= 17) {
    for (; i + 17 <= n; i += 16) {
      if (const uint32_t m = mask(i)) return i + static_cast<size_t>(std::countr_zero(m));
    }
    // The bytes up to the last in one block that ends in front of it, those in front of i shifted
    // out; the last byte has none behind it.
    if (i + 1 < n) {
      const size_t base = n - 17;
      if (const uint32_t m = (mask(base) & 0xFFFF) >> (i - base)) {
        return i + static_cast<size_t>(std::countr_zero(m));
      }
      i = n - 1;
    }
  }
#endif
  for (; i < n; ++i) {
    const char c = p[i];
    if (c == '\'' || c == '"' || c == ',') {
      if (c != ',' || i + 1 == n || p[i + 1] != ' ') return i;
    } else if (c == ' ' && i + 1 < n && p[i + 1] == ' ') {
      return i;
    }
  }
  return n;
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
  for (size_t i = NextSpecial(text, 0); i < text.size(); i = NextSpecial(text, i)) {
    const char c = text[i];
    if (c == '\'' || c == '"') {
      const size_t close = text.find(c, i + 1);
      i = close == std::string_view::npos ? text.size() : close + 1;
    } else if (c == ' ') {
      // A run of spaces: only its last stays.
      size_t end = i + 2;
      while (end < text.size() && text[end] == ' ') ++end;
      out.append(text.substr(copied, i - copied));
      copied = end - 1;
      i = end;
    } else {
      // A comma without its space.
      out.append(text.substr(copied, i + 1 - copied)).push_back(' ');
      copied = ++i;
    }
  }
  out.append(text.substr(copied));
}

}  // namespace qb
