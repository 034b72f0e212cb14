#include "text/text_helpers.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace qb {

namespace {

// The first character boundary at or after pos, given the boundary `boundary` (<= pos): pos, or
// the byte after it when it is a trail byte. Only the lead bytes right before pos are looked at.
size_t BoundaryAtOrAfter(std::string_view text, size_t boundary, size_t pos) {
  return StartsCharacterAfter(text, boundary, pos) ? pos : pos + 1;
}

// Finds pattern in hay from offset `from`, where `from` is a character boundary and lead bytes are
// classified from `from` on. Returns the 0-based offset or npos.
size_t FindOnBoundary(std::string_view hay, std::string_view pattern, size_t from) {
  size_t boundary = from;  // a character boundary at or before the next candidate
  size_t pos = from;
  while (true) {
    pos = hay.find(pattern, pos);
    if (pos == std::string_view::npos) return pos;
    boundary = BoundaryAtOrAfter(hay, boundary, pos);
    if (boundary == pos) return pos;
    pos = boundary;  // the candidate began on a trail byte; the next boundary is past it
  }
}

// Whether s (of pattern's length) equals pattern with ASCII letters in either case. Only
// single-byte characters fold: a trail byte in the letter range is part of a double-byte
// character and must match exactly. Equal or case-folded bytes share their lead-byte status, so
// one classification serves both strings.
bool EqualsIgnoringCase(std::string_view s, std::string_view pattern) {
  bool trail = false;
  for (size_t j = 0; j < s.size(); ++j) {
    const char t = s[j], p = pattern[j];
    if (trail) {
      if (t != p) return false;
      trail = false;
      continue;
    }
    if (AsciiUpper(t) != AsciiUpper(p)) return false;
    trail = IsLeadByte(static_cast<unsigned char>(t));
  }
  return true;
}

// FindOnBoundary with ASCII letters matching in either case.
size_t FindOnBoundaryIgnoringCase(std::string_view hay, std::string_view pattern, size_t from) {
  for (size_t b = from; b < hay.size() && hay.size() - b >= pattern.size();
       b += IsLeadByte(static_cast<unsigned char>(hay[b])) ? 2 : 1) {
    if (EqualsIgnoringCase(hay.substr(b, pattern.size()), pattern)) return b;
  }
  return std::string_view::npos;
}

}  // namespace

size_t MbPos(std::string_view sub, std::string_view text) {
  if (sub.empty() || text.empty()) return 0;
  size_t pos = FindOnBoundary(text, sub, 0);
  return pos == std::string_view::npos ? 0 : pos + 1;
}

size_t MbLastPos(std::string_view sub, std::string_view text) {
  if (sub.empty() || text.empty()) return 0;
  size_t last = std::string_view::npos;
  for (size_t pos = FindOnBoundary(text, sub, 0); pos != std::string_view::npos;
       pos = FindOnBoundary(text, sub,
                            pos + (IsLeadByte(static_cast<unsigned char>(text[pos])) ? 2 : 1))) {
    last = pos;
  }
  return last == std::string_view::npos ? 0 : last + 1;
}

SjisString ReplaceAll(std::string_view text, std::string_view pattern, std::string_view replacement,
                      bool ignoreCase, ResultBudget* budget) {
  ResultBudget unlimited;
  ResultBudget& count = budget ? *budget : unlimited;
  if (pattern.empty()) {
    count.Grow(text.size());
    return SjisString(text);
  }
  SjisString out;
  size_t rest = 0;  // start of the rest; classification restarts there, as on a fresh string
  while (rest < text.size()) {
    size_t pos = ignoreCase ? FindOnBoundaryIgnoringCase(text, pattern, rest)
                            : FindOnBoundary(text, pattern, rest);
    if (pos == std::string_view::npos) break;
    count.Grow(pos - rest + replacement.size());
    out.append(text.substr(rest, pos - rest));
    out.append(replacement);
    rest = pos + pattern.size();
  }
  if (rest < text.size()) {
    count.Grow(text.size() - rest);
    out.append(text.substr(rest));
  }
  return out;
}

SjisString NthField(std::string_view text, int32_t n, std::string_view delimiter) {
  if (n <= 0) return SjisString();
  std::string_view rest = text;
  for (int32_t i = 1; i < n; ++i) {
    size_t p = MbPos(delimiter, rest);
    if (p == 0) return SjisString();
    rest = rest.substr(p - 1 + delimiter.size());
  }
  size_t p = MbPos(delimiter, rest);
  return SjisString(p == 0 ? rest : rest.substr(0, p - 1));
}

bool TryToInt32(std::string_view text, int32_t& value) {
  value = 0;
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
    negative = text[i] == '-';
    ++i;
  }
  bool hex = false;
  if (i < text.size() && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
    hex = true;
    ++i;
  } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    hex = true;
    i += 2;
  }
  if (i >= text.size()) return false;
  if (hex) {
    uint32_t bits = 0;
    int significant = 0;
    for (; i < text.size(); ++i) {
      char c = text[i];
      int digit;
      if (c >= '0' && c <= '9')
        digit = c - '0';
      else if (c >= 'a' && c <= 'f')
        digit = c - 'a' + 10;
      else if (c >= 'A' && c <= 'F')
        digit = c - 'A' + 10;
      else
        return false;
      if (significant > 0 || digit != 0) ++significant;
      if (significant > 8) return false;
      bits = (bits << 4) | static_cast<uint32_t>(digit);
    }
    int32_t v = static_cast<int32_t>(bits);
    // Negating the most negative pattern wraps, as a 32-bit machine does.
    value = negative ? static_cast<int32_t>(0u - bits) : v;
    return true;
  }
  int64_t magnitude = 0;
  for (; i < text.size(); ++i) {
    char c = text[i];
    if (c < '0' || c > '9') return false;
    magnitude = magnitude * 10 + (c - '0');
    if (magnitude > static_cast<int64_t>(std::numeric_limits<int32_t>::max()) + 1) return false;
  }
  int64_t v = negative ? -magnitude : magnitude;
  if (v > std::numeric_limits<int32_t>::max() || v < std::numeric_limits<int32_t>::min())
    return false;
  value = static_cast<int32_t>(v);
  return true;
}

int32_t ToIntOrZero(std::string_view text) {
  int32_t value;
  return TryToInt32(text, value) ? value : 0;
}

size_t TabWidthOf(const std::vector<SjisString>& strings, int32_t n) {
  size_t longest = 0;
  for (const auto& s : strings) longest = std::max(longest, s.size());
  return TabWidthFor(longest, n);
}

size_t TabWidthFor(size_t longest, int32_t n) {
  if (n <= 0) return longest;
  const size_t step = static_cast<size_t>(n);
  return ((step + longest) / step) * step;
}

void PadToTabWidth(std::vector<SjisString>& strings, int32_t n) {
  if (n <= 0) return;
  const size_t width = TabWidthOf(strings, n);
  for (auto& s : strings) s.resize(width, ' ');
}

}  // namespace qb
