#include "engine/text_lines.h"

namespace qb {

std::vector<SjisString> TextLines;

std::vector<SjisString> SplitLinesInto(std::string_view text) {
  std::vector<SjisString> lines;
  SjisString current;
  bool pending = false;  // bytes (or a CR) seen since the last line ended
  for (char c : text) {
    if (c == '\n') continue;
    if (c == '\r') {
      lines.push_back(std::move(current));
      current.clear();
      pending = false;
      continue;
    }
    current.push_back(c);
    pending = true;
  }
  if (pending) lines.push_back(std::move(current));
  return lines;
}

void SplitLines(std::string_view text) { TextLines = SplitLinesInto(text); }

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
