#include "text/text_lines.h"

#include "text/byte_scan.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace qb {

TextLine LineAt(std::string_view text, size_t start) {
  // Both line-end bytes in one walk of sixteen bytes at a time: several times faster than a byte
  // loop, find_first_of or a memchr for each.
  const size_t end = FindInSet<ByteSet<0, '\r', '\n'>>(text, start);
  if (end == text.size()) return {text.substr(start), text.size()};
  const bool crLf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
  return {text.substr(start, end - start), end + (crLf ? 2 : 1)};
}

#ifdef __SSE2__
namespace {

// The sum of the sixteen byte lanes.
size_t SumOfLanes(__m128i lanes) {
  const __m128i sums = _mm_sad_epu8(lanes, _mm_setzero_si128());
  return static_cast<size_t>(_mm_cvtsi128_si32(sums) + _mm_extract_epi16(sums, 4));
}

}  // namespace
#endif

LineCount CountLines(std::string_view text) {
  LineCount count;
#ifdef __SSE2__
  // Counted sixteen bytes at a time, without splitting: every CR and LF ends a line, but a CR LF
  // ends only one. Each lane counts up to 255 blocks before the lanes are added up.
  size_t crs = 0, lfs = 0, crLfs = 0, i = 0;
  const __m128i lf = _mm_set1_epi8('\n'), cr = _mm_set1_epi8('\r');
  while (text.size() - i >= 17) {
    __m128i crLanes = _mm_setzero_si128(), lfLanes = crLanes, crLfLanes = crLanes;
    for (int blocks = 0; blocks < 255 && text.size() - i >= 17; ++blocks, i += 16) {
      const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + i));
      const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + i + 1));
      const __m128i isCr = _mm_cmpeq_epi8(bytes, cr);
      crLanes = _mm_sub_epi8(crLanes, isCr);
      lfLanes = _mm_sub_epi8(lfLanes, _mm_cmpeq_epi8(bytes, lf));
      crLfLanes = _mm_sub_epi8(crLfLanes, _mm_and_si128(isCr, _mm_cmpeq_epi8(next, lf)));
    }
    crs += SumOfLanes(crLanes);
    lfs += SumOfLanes(lfLanes);
    crLfs += SumOfLanes(crLfLanes);
  }
  for (; i < text.size(); ++i) {
    const bool isCr = text[i] == '\r';
    crs += isCr ? 1 : 0;
    lfs += text[i] == '\n' ? 1 : 0;
    crLfs += isCr && i + 1 < text.size() && text[i + 1] == '\n' ? 1 : 0;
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
