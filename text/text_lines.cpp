#include "text/text_lines.h"

#include <algorithm>
#include <cstring>

namespace qb {

TextLine LineAt(std::string_view text, size_t start) {
  // memchr for each of the two bytes, in windows so that a text without one of them is not
  // searched to its end for every line: several times faster than a byte loop or find_first_of.
  constexpr size_t kWindow = 256;
  size_t end = start;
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
  if (end == text.size()) return {text.substr(start), text.size()};
  const bool crLf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
  return {text.substr(start, end - start), end + (crLf ? 2 : 1)};
}

LineCount CountLines(std::string_view text) {
  LineCount count;
  ForEachLine(text, [&count](std::string_view line) {
    ++count.lines;
    count.bytes += line.size();
  });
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
