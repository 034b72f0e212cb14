#include "text/text_lines.h"

#include <algorithm>
#include <bit>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace qb {

namespace {

// Where the first CR or LF at or after end is, or the text's size.
size_t LineEndFrom(std::string_view text, size_t end) {
#ifdef __SSE2__
  // Sixteen bytes compared with both at once, without a call: lines are short.
  const __m128i lf = _mm_set1_epi8('\n'), cr = _mm_set1_epi8('\r');
  for (; text.size() - end >= 16; end += 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + end));
    const int hits =
        _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(bytes, lf), _mm_cmpeq_epi8(bytes, cr)));
    if (hits != 0) return end + static_cast<size_t>(std::countr_zero(static_cast<unsigned>(hits)));
  }
  while (end < text.size() && text[end] != '\n' && text[end] != '\r') ++end;
  return end;
#else
  // memchr for each of the two bytes, in windows so that a text without one of them is not
  // searched to its end for every line: several times faster than a byte loop or find_first_of.
  constexpr size_t kWindow = 256;
  while (end < text.size()) {
    const char* from = text.data() + end;
    const size_t n = std::min(kWindow, text.size() - end);
    const void* lf = std::memchr(from, '\n', n);
    const size_t beforeLf = lf ? static_cast<size_t>(static_cast<const char*>(lf) - from) : n;
    const void* cr = std::memchr(from, '\r', beforeLf);
    if (cr) {
      end += static_cast<size_t>(static_cast<const char*>(cr) - from);
      break;
    }
    end += beforeLf;
    if (lf) break;
  }
  return end;
#endif
}

}  // namespace

TextLine LineAt(std::string_view text, size_t start) {
  const size_t end = LineEndFrom(text, start);
  if (end == text.size()) return {text.substr(start), text.size()};
  const bool crLf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
  return {text.substr(start, end - start), end + (crLf ? 2 : 1)};
}

LineCount CountLines(std::string_view text) {
  LineCount count;
#ifdef __SSE2__
  // Counted sixteen bytes at a time: every CR and LF ends a line, but a CR LF ends only one.
  size_t crs = 0, lfs = 0, crLfs = 0, i = 0;
  unsigned crBefore = 0;  // a CR as the last byte of the block before
  const __m128i lf = _mm_set1_epi8('\n'), cr = _mm_set1_epi8('\r');
  for (; text.size() - i >= 16; i += 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + i));
    const auto lfBits = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, lf)));
    const auto crBits = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, cr)));
    crs += static_cast<size_t>(std::popcount(crBits));
    lfs += static_cast<size_t>(std::popcount(lfBits));
    crLfs += static_cast<size_t>(std::popcount(((crBits << 1) | crBefore) & lfBits));
    crBefore = crBits >> 15;
  }
  for (; i < text.size(); ++i) {
    const bool isLf = text[i] == '\n';
    crs += text[i] == '\r' ? 1 : 0;
    lfs += isLf ? 1 : 0;
    crLfs += isLf && crBefore ? 1 : 0;
    crBefore = text[i] == '\r' ? 1 : 0;
  }
  const bool endsInLineEnd = !text.empty() && (text.back() == '\n' || text.back() == '\r');
  count.lines = crs + lfs - crLfs + (text.empty() || endsInLineEnd ? 0 : 1);
  count.bytes = text.size() - crs - lfs;
#else
  ForEachLine(text, [&count](std::string_view line) {
    ++count.lines;
    count.bytes += line.size();
  });
#endif
  return count;
}

std::vector<SjisString> SplitLines(std::string_view text) {
  std::vector<SjisString> lines;
  ForEachLine(text, [&lines](std::string_view line) { lines.emplace_back(line); });
  return lines;
}

SjisString LinesToText(const std::vector<SjisString>& lines) {
  size_t total = 0;
  for (const auto& line : lines) total += line.size() + 2;
  SjisString out;
  out.reserve(total);
  for (const auto& line : lines) {
    out.append(line);
    out.append("\r\n");
  }
  return out;
}

}  // namespace qb
