#include "settings/ini_entry.h"

namespace qb {

void AppendIniEntry(std::string& out, std::string_view key, std::string_view value) {
  out.append(key);
  out += '=';
  out.append(value);
  out += "\r\n";
}

std::string_view SingleLineValue(std::string_view value, std::string& scratch) {
  if (value.find_first_of("\r\n") == std::string_view::npos) return value;
  scratch.clear();
  for (char c : value) {
    if (c != '\r' && c != '\n') scratch += c;
  }
  return scratch;
}

}  // namespace qb
