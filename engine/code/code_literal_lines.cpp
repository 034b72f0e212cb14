#include "engine/code/code_literal_lines.h"

#include "engine/code/string_literal.h"
#include "text/text_helpers.h"

namespace qb {

namespace {

bool IsWordByte(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
         c == '$';
}

}  // namespace

bool NamesVariable(std::string_view line, std::string_view name) {
  if (name.empty()) return false;
  size_t from = 0;
  while (from < line.size()) {
    size_t at = MbPos(name, line.substr(from));
    if (at == 0) return false;
    size_t begin = from + at - 1;
    size_t end = begin + name.size();
    bool wordBefore = begin > 0 && IsWordByte(line[begin - 1]) && IsWordByte(name.front());
    bool wordAfter = end < line.size() && IsWordByte(line[end]) && IsWordByte(name.back());
    if (!wordBefore && !wordAfter) return true;
    from = end;
  }
  return false;
}

std::vector<SjisString> LiteralTextOfLines(const std::vector<SjisString>& lines, std::string_view k,
                                           std::string_view variable, EscapeStyle style) {
  std::vector<SjisString> out;
  out.reserve(lines.size());
  SjisString text;
  for (const SjisString& line : lines) {
    if (LiteralTextOfLine(line, k, variable, style, text)) out.push_back(std::move(text));
  }
  return out;
}

bool LiteralTextOfLine(std::string_view line, std::string_view k, std::string_view variable,
                       EscapeStyle style, SjisString& text) {
  // The text's own room is used again line after line.
  text.clear();
  if (AppendLiterals(line, k, style, text)) return true;
  if (NamesVariable(line, variable)) return false;
  text.assign(line);
  return true;
}

}  // namespace qb
