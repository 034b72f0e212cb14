#include "engine/text_lines.h"

namespace qb {

std::vector<SjisString> TextLines;

TextLine LineAt(std::string_view text, size_t start) {
  // A plain loop: find_first_of with a set of two is several times slower on long texts.
  size_t end = start;
  while (end < text.size() && text[end] != '\r' && text[end] != '\n') ++end;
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

std::vector<SjisString> SplitLinesInto(std::string_view text) {
  std::vector<SjisString> lines;
  ForEachLine(text, [&lines](std::string_view line) { lines.emplace_back(line); });
  return lines;
}

void SplitLines(std::string_view text) {
  TextLines = SplitLinesInto(text);
}

SjisString LinesToText() {
  size_t total = 0;
  for (const auto& line : TextLines) total += line.size() + 2;
  SjisString out;
  out.reserve(total);
  for (const auto& line : TextLines) {
    out.append(line);
    out.append("\r\n");
  }
  return out;
}

}  // namespace qb
