// Code profiles: named sets of the settings that turn SQL into string-building code of one
// language, and the profiles the program ships with.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "text/sjis.h"

namespace qb {

// How text inside a string literal is written: copied as it is, with the delimiter doubled
// (VB, Pascal, SQL), or with "\" before the delimiter and before every "\" (the C family).
enum class EscapeStyle : int32_t { None = 0, Doubled = 1, Backslash = 2 };

// The name written to the settings file and accepted by --set Escape=.
std::string_view EscapeStyleName(EscapeStyle style);
// The style of a name, without regard to letter case; nullopt for any other text.
std::optional<EscapeStyle> ParseEscapeStyle(std::string_view name);

struct CodeProfile {
  SjisString Name;
  SjisString Hensu = "StrSQL";
  SjisString Dainyu = "=";
  SjisString Kugiri = "\"";
  SjisString Renketsu = "+";
  SjisString Last;
  bool FirstLineNull = true;
  bool PlusLastSpace = false;
  bool LastKanma = true;
  int32_t BeforePlusCnt = 4;
  EscapeStyle Escape = EscapeStyle::Doubled;

  bool operator==(const CodeProfile&) const = default;
};

// The profile that a first run starts with and that an older settings file is read as.
inline constexpr std::string_view kDefaultProfileName = "VB.NET/VBA";

// VB.NET/VBA, C#, Java, JavaScript/TypeScript, PHP, Python, Delphi/Pascal, C++, in that order.
const std::vector<CodeProfile>& ShippedProfiles();

}  // namespace qb
