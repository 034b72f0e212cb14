// Every field of TypIni with its settings-file section and key, in the order the file holds them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <variant>

#include "settings/typ_ini.h"

namespace qb {

// OptionalInteger: an integer that may be unset; an unset one is not written.
enum class IniKind { String, Boolean, Integer, HotKey, OptionalInteger };

struct IniField {
  std::string_view section;
  std::string_view key;
  IniKind kind;
  std::variant<SjisString TypIni::*, bool TypIni::*, int32_t TypIni::*,
               std::optional<int32_t> TypIni::*>
      member;
};

// In file order: SQL, Fixed (DirectOutput, OutputKeyCode; the phrase list follows), Replace,
// HotKey, Other.
extern const std::array<IniField, 31> kIniFields;

// Looks a key up without regard to case.
const IniField* FindIniField(std::string_view key);

// ASCII case-insensitive equality, as the settings file compares names.
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

}  // namespace qb
