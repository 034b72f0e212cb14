#include "settings/code_profile.h"

#include <array>

#include "settings/ini_fields.h"

namespace qb {

namespace {

constexpr std::array<std::string_view, 3> kEscapeNames = {"None", "Doubled", "Backslash"};

// A C-family statement: "sql = sql + "...";" with backslash escapes. Every line of SQL ends in a
// blank, so that the lines joined in the string keep their words apart.
CodeProfile CFamily(std::string_view name, std::string_view variable, std::string_view delimiter,
                    std::string_view concatenation, std::string_view terminator) {
  CodeProfile p;
  p.Name = name;
  p.Hensu = variable;
  p.Kugiri = delimiter;
  p.Renketsu = concatenation;
  p.Last = terminator;
  p.PlusLastSpace = true;
  p.Escape = EscapeStyle::Backslash;
  return p;
}

std::vector<CodeProfile> MakeShippedProfiles() {
  CodeProfile vb;  // the defaults the program has always had, with VB's doubled quotes
  vb.Name = kDefaultProfileName;
  CodeProfile pascal;
  pascal.Name = "Delphi/Pascal";
  pascal.Dainyu = ":=";
  pascal.Kugiri = "'";
  pascal.Last = ";";
  pascal.PlusLastSpace = true;
  return {
      vb,
      CFamily("C#", "sql", "\"", "+", ";"),
      CFamily("Java", "sql", "\"", "+", ";"),
      CFamily("JavaScript/TypeScript", "sql", "\"", "+", ";"),
      // Single quotes: PHP expands variables inside double-quoted strings.
      CFamily("PHP", "$sql", "'", ".", ";"),
      CFamily("Python", "sql", "\"", "+", ""),
      pascal,
      CFamily("C++", "sql", "\"", "+", ";"),
  };
}

}  // namespace

std::string_view EscapeStyleName(EscapeStyle style) {
  size_t i = static_cast<size_t>(style);
  return i < kEscapeNames.size() ? kEscapeNames[i] : kEscapeNames[0];
}

std::optional<EscapeStyle> ParseEscapeStyle(std::string_view name) {
  for (size_t i = 0; i < kEscapeNames.size(); ++i) {
    if (EqualsIgnoreCase(kEscapeNames[i], name)) return static_cast<EscapeStyle>(i);
  }
  return std::nullopt;
}

const std::vector<CodeProfile>& ShippedProfiles() {
  static const std::vector<CodeProfile> profiles = MakeShippedProfiles();
  return profiles;
}

}  // namespace qb
