#include "engine/text_lines.h"

namespace qb {

std::vector<SjisString> TextLines;

std::vector<SjisString> SplitLinesInto(std::string_view text) {
  std::vector<SjisString> lines;
  // Appends the bytes of part without its LFs to line.
  auto appendWithoutLf = [](SjisString& line, std::string_view part) {
    size_t lf;
    while ((lf = part.find('\n')) != std::string_view::npos) {
      line.append(part.substr(0, lf));
      part.remove_prefix(lf + 1);
    }
    line.append(part);
  };
  size_t start = 0;
  size_t cr;
  while ((cr = text.find('\r', start)) != std::string_view::npos) {
    lines.emplace_back();
    appendWithoutLf(lines.back(), text.substr(start, cr - start));
    start = cr + 1;
  }
  SjisString last;
  appendWithoutLf(last, text.substr(start));
  if (!last.empty()) lines.push_back(std::move(last));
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
