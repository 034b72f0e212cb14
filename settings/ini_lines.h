// The lines of an INI-style text as the settings file reads them.
#pragma once

#include <string_view>

namespace qb {

struct IniLine {
  bool isSection = false;
  std::string_view name;   // section lines: the trimmed text between the brackets
  std::string_view key;    // entry lines: the trimmed text before the first "="
  std::string_view value;  // the trimmed text after it
  bool hasEquals = false;  // false: a line that never matches a key
  std::string_view text;   // the whole trimmed line
};

// Blanks and control bytes (0x20 and below) off both ends.
std::string_view TrimBlanks(std::string_view text);

// Calls visit(const IniLine&) for every line that is not empty and not a comment. A CR, an LF or
// a CR LF pair ends a line. Lines before the first section line are passed too (the caller
// ignores them).
template <typename F>
void ForEachIniLine(std::string_view bytes, F&& visit) {
  size_t pos = 0;
  while (pos < bytes.size()) {
    size_t end = bytes.find_first_of("\r\n", pos);
    if (end == std::string_view::npos) end = bytes.size();
    std::string_view line = TrimBlanks(bytes.substr(pos, end - pos));
    pos = end;
    if (pos < bytes.size())
      pos += (bytes[pos] == '\r' && pos + 1 < bytes.size() && bytes[pos + 1] == '\n') ? 2 : 1;
    if (line.empty() || line[0] == ';') continue;
    IniLine parsed;
    parsed.text = line;
    if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
      parsed.isSection = true;
      parsed.name = TrimBlanks(line.substr(1, line.size() - 2));
    } else {
      size_t eq = line.find('=');
      if (eq != std::string_view::npos) {
        parsed.hasEquals = true;
        parsed.key = TrimBlanks(line.substr(0, eq));
        parsed.value = TrimBlanks(line.substr(eq + 1));
      }
    }
    visit(static_cast<const IniLine&>(parsed));
  }
}

}  // namespace qb
