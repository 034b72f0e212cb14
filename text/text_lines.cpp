#include "text/text_lines.h"

#include "text/byte_scan.h"

namespace qb {

TextLine LineAt(std::string_view text, size_t start) {
  // Both line-end bytes in one walk of sixteen bytes at a time: several times faster than a byte
  // loop, find_first_of or a memchr for each.
  const size_t end = FindInSet<ByteSet<0, '\r', '\n'>>(text, start);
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
