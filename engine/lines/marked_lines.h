// The lines of a text with the place of a mark in each, the line ends and the mark found in one
// walk over the text: a walk for the line ends and a search for the mark in every line cost twice
// as much, most of it in the calls for short lines.
#pragma once

#include <cstring>
#include <string_view>

#include "text/sjis.h"
#include "text/text_helpers.h"
#include "text/text_lines.h"

#if defined(__SSE2__)
#include <emmintrin.h>

#include <bit>
#endif

namespace qb {

// Calls f(line, at) for every line of the text in order, the lines as ForEachLine gives them, with
// at the 0-based offset in the line of the occurrence of mark that MbPos(mark, line) finds, or
// npos when it finds none.
template <typename F>
void ForEachMarkedLine(std::string_view text, std::string_view mark, F&& f) {
  constexpr size_t npos = std::string_view::npos;
#if defined(__SSE2__)
  // A mark with a line end in it is never found inside a line.
  const bool walks = !mark.empty() && mark.find_first_of("\r\n") == npos;
#else
  const bool walks = false;
#endif
  if (!walks) {
    ForEachLine(text, [&](std::string_view line) {
      const size_t at = MbPos(mark, line);
      f(line, at == 0 ? npos : at - 1);
    });
    return;
  }
#if defined(__SSE2__)
  const char* p = text.data();
  const size_t n = text.size();
  size_t lineStart = 0;
  size_t boundary = 0;  // a character boundary at or before the next candidate
  size_t found = npos;  // where the mark stands in the current line
  // The byte at i is a CR, an LF or the mark's first byte; returns where to look on from. A mark
  // holds no line end, so one that matches lies inside the line.
  auto at = [&](size_t i) -> size_t {
    const char c = p[i];
    if (c == '\r' || c == '\n') {
      const size_t next = c == '\r' && i + 1 < n && p[i + 1] == '\n' ? i + 2 : i + 1;
      f(std::string_view(p + lineStart, i - lineStart), found == npos ? npos : found - lineStart);
      lineStart = boundary = next;
      found = npos;
      return next;
    }
    if (found == npos && n - i >= mark.size() &&
        std::memcmp(p + i, mark.data(), mark.size()) == 0) {
      // Lead bytes are classified from the line's first byte, as MbPos does on the line alone.
      if (StartsCharacterAfter(text, boundary, i)) {
        found = i;
      } else {
        boundary = i + 1;
      }
    }
    return i + 1;
  };
  const __m128i cr = _mm_set1_epi8('\r'), lf = _mm_set1_epi8('\n'), first = _mm_set1_epi8(mark[0]);
  auto maskAt = [&](size_t i) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
    const __m128i hit = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, cr), _mm_cmpeq_epi8(v, lf)),
                                     _mm_cmpeq_epi8(v, first));
    return static_cast<uint32_t>(_mm_movemask_epi8(hit));
  };
  size_t i = 0;
  while (i + 16 <= n) {
    const size_t base = i;
    uint32_t mask = maskAt(base);
    i = base + 16;
    while (mask != 0) {
      const size_t next = at(base + static_cast<size_t>(std::countr_zero(mask)));
      if (next >= base + 16) {
        i = next;
        break;
      }
      mask &= ~uint32_t{0} << (next - base);
    }
  }
  if (i < n && n >= 16) {
    // The last bytes in one block that ends with the text, those in front of i masked off.
    const size_t base = n - 16;
    uint32_t mask = maskAt(base) & (~uint32_t{0} << (i - base));
    i = n;
    while (mask != 0) {
      const size_t next = at(base + static_cast<size_t>(std::countr_zero(mask)));
      if (next >= n) break;
      mask &= ~uint32_t{0} << (next - base);
    }
  }
  for (; i < n;) {
    const char c = p[i];
    i = c == '\r' || c == '\n' || c == mark[0] ? at(i) : i + 1;
  }
  if (lineStart < n) {
    f(std::string_view(p + lineStart, n - lineStart), found == npos ? npos : found - lineStart);
  }
#endif
}

}  // namespace qb
