#include "engine/code/string_literal.h"

#include <bit>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace qb {

namespace {

bool IsTrailByte(unsigned char b) {
  return b >= 0x40 && b <= 0xFC && b != 0x7F;
}

// Bytes of the character at pos: 2 for a lead byte with a valid trail byte, else 1.
size_t CharSize(std::string_view text, size_t pos) {
  if (pos + 1 < text.size() && IsLeadByte(static_cast<unsigned char>(text[pos])) &&
      IsTrailByte(static_cast<unsigned char>(text[pos + 1]))) {
    return 2;
  }
  return 1;
}

bool At(std::string_view text, size_t pos, std::string_view k) {
  return text.substr(pos, k.size()) == k;
}

// The end of the run from pos of bytes below 0x80 that are neither k0 nor a backslash.
size_t PlainRunEnd(std::string_view line, size_t pos, char k0) {
#ifdef __SSE2__
  // Sixteen bytes at a time: a byte's high bit is its own mark.
  const __m128i k = _mm_set1_epi8(k0), backslash = _mm_set1_epi8('\\');
  for (; line.size() - pos >= 16; pos += 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(line.data() + pos));
    const __m128i stops = _mm_or_si128(
        bytes, _mm_or_si128(_mm_cmpeq_epi8(bytes, k), _mm_cmpeq_epi8(bytes, backslash)));
    if (const int hits = _mm_movemask_epi8(stops); hits != 0) {
      return pos + static_cast<size_t>(std::countr_zero(static_cast<unsigned>(hits)));
    }
  }
#endif
  while (pos < line.size()) {
    const char b = line[pos];
    if (static_cast<unsigned char>(b) >= 0x80 || b == k0 || b == '\\') break;
    ++pos;
  }
  return pos;
}

}  // namespace

SjisString EscapeLiteral(std::string_view text, std::string_view k, EscapeStyle style) {
  return CollectText([&](TextSink& out) { AppendEscapedLiteral(text, k, style, out); });
}

void AppendEscapedLiteral(std::string_view text, std::string_view k, EscapeStyle style,
                          TextSink& out) {
  // Most lines hold neither the delimiter nor a backslash.
  if (style == EscapeStyle::None || k.empty() ||
      (text.find(k) == std::string_view::npos &&
       (style != EscapeStyle::Backslash || text.find('\\') == std::string_view::npos))) {
    out.append(text);
    return;
  }
  for (size_t pos = 0; pos < text.size();) {
    if (At(text, pos, k)) {
      out.append(style == EscapeStyle::Doubled ? k : std::string_view("\\")).append(k);
      pos += k.size();
    } else if (style == EscapeStyle::Backslash && text[pos] == '\\') {
      out.append("\\\\");
      ++pos;
    } else {
      size_t n = CharSize(text, pos);
      out.append(text.substr(pos, n));
      pos += n;
    }
  }
}

SjisString ReadLiterals(std::string_view line, std::string_view k, EscapeStyle style, bool& found) {
  SjisString out;
  found = AppendLiterals(line, k, style, out);
  return out;
}

bool AppendLiterals(std::string_view line, std::string_view k, EscapeStyle style, SjisString& out) {
  bool found = false;
  if (k.empty()) return found;
  // Bytes that are characters of their own and neither start the delimiter nor are a backslash
  // change nothing where they stand, so runs of them are passed over or copied at once.
  const char k0 = k[0];
  auto plainEnd = [&](size_t pos) { return PlainRunEnd(line, pos, k0); };
  size_t pos = 0;
  while (pos < line.size()) {
    pos = plainEnd(pos);
    if (pos == line.size()) break;
    if (!At(line, pos, k)) {
      pos += CharSize(line, pos);
      continue;
    }
    found = true;
    pos += k.size();
    while (pos < line.size()) {
      const size_t plain = plainEnd(pos);
      out.append(line.substr(pos, plain - pos));
      pos = plain;
      if (pos == line.size()) break;
      if (style == EscapeStyle::Backslash && line[pos] == '\\' && pos + 1 < line.size()) {
        if (At(line, pos + 1, k)) {
          out.append(k);
          pos += 1 + k.size();
          continue;
        }
        if (line[pos + 1] == '\\') {
          out += '\\';
          pos += 2;
          continue;
        }
      }
      if (At(line, pos, k)) {
        pos += k.size();
        if (style != EscapeStyle::Doubled || !At(line, pos, k)) break;  // the closing delimiter
        out.append(k);
        pos += k.size();
        continue;
      }
      size_t n = CharSize(line, pos);
      out.append(line.substr(pos, n));
      pos += n;
    }
  }
  return found;
}

}  // namespace qb
