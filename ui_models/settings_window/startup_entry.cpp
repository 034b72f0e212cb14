#include "ui_models/settings_window/startup_entry.h"

#include "text/sjis.h"

namespace qb {

namespace {

bool SameIgnoringAsciiCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (AsciiUpper(a[i]) != AsciiUpper(b[i])) return false;
  }
  return true;
}

std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

}  // namespace

std::string StartupEntryName(std::string_view exePath) {
  size_t slash = exePath.find_last_of("\\/");
  std::string_view name = slash == std::string_view::npos ? exePath : exePath.substr(slash + 1);
  size_t dot = name.rfind('.');
  if (dot != std::string_view::npos && dot > 0) name = name.substr(0, dot);
  return std::string(name);
}

std::string StartupEntryCommand(std::string_view exePath) {
  return "\"" + std::string(exePath) + "\"";
}

bool StartupEntryStarts(std::string_view command, std::string_view exePath) {
  command = Trimmed(command);
  std::string_view path;
  if (!command.empty() && command.front() == '"') {
    size_t close = command.find('"', 1);
    if (close == std::string_view::npos) return false;
    path = command.substr(1, close - 1);
  } else {
    // Unquoted: the path runs to the first blank that follows the exe's full name.
    path = command.substr(0, std::min(command.size(), exePath.size()));
    if (command.size() > path.size() && command[path.size()] != ' ') return false;
  }
  return !exePath.empty() && SameIgnoringAsciiCase(path, exePath);
}

}  // namespace qb
