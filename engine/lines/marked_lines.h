// The lines of a text with the place of a mark in each, the line ends and the mark found in one
// walk over the text: a walk for the line ends and a search for the mark in every line cost twice
// as much, most of it in the calls for short lines.
#pragma once

#include <cstring>
#include <string_view>

#include "text/byte_scan.h"
#include "text/sjis.h"
#include "text/text_helpers.h"
#include "text/text_lines.h"

#if defined(__SSE2__)
#include <emmintrin.h>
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
  // Line ends and the mark's first byte, sixteen at a time.
  struct LineEndsAndMark {
    __m128i cr, lf, first;
    char mark0;
    uint32_t Mask(const char* q) const {
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(q));
      const __m128i hit = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, cr), _mm_cmpeq_epi8(v, lf)),
                                       _mm_cmpeq_epi8(v, first));
      return static_cast<uint32_t>(_mm_movemask_epi8(hit));
    }
    bool Holds(char c) const { return c == '\r' || c == '\n' || c == mark0; }
  };
  const LineEndsAndMark set{_mm_set1_epi8('\r'), _mm_set1_epi8('\n'), _mm_set1_epi8(mark[0]),
                            mark[0]};
  ForEachInSet(text, 0, set, at);
  if (lineStart < n) {
    f(std::string_view(p + lineStart, n - lineStart), found == npos ? npos : found - lineStart);
  }
#endif
}

}  // namespace qb
