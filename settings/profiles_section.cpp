#include "settings/profiles_section.h"

#include <array>
#include <map>
#include <optional>
#include <variant>

#include "settings/ini_entry.h"
#include "settings/ini_fields.h"
#include "settings/ini_lines.h"
#include "settings/profile_choice.h"
#include "text/text_helpers.h"

namespace qb {

namespace {

struct ProfileField {
  std::string_view key;
  std::variant<SjisString CodeProfile::*, bool CodeProfile::*, int32_t CodeProfile::*,
               EscapeStyle CodeProfile::*>
      member;
};

constexpr std::array<ProfileField, 11> kProfileFields = {{
    {"Name", &CodeProfile::Name},
    {"Hensu", &CodeProfile::Hensu},
    {"Dainyu", &CodeProfile::Dainyu},
    {"Kugiri", &CodeProfile::Kugiri},
    {"Renketsu", &CodeProfile::Renketsu},
    {"Last", &CodeProfile::Last},
    {"FirstLineNull", &CodeProfile::FirstLineNull},
    {"PlusLastSpace", &CodeProfile::PlusLastSpace},
    {"LastKanma", &CodeProfile::LastKanma},
    {"BeforePlusCnt", &CodeProfile::BeforePlusCnt},
    {"Escape", &CodeProfile::Escape},
}};
constexpr size_t kNameField = 0;
// More profiles than anyone keeps; a hand-edited file with more is read up to this many.
constexpr int32_t kMaxProfiles = 1000;

using StoredValues = std::array<std::optional<std::string_view>, kProfileFields.size()>;

// "12Hensu": the number (1 up, no leading zero) and the field's index.
bool ParseProfileKey(std::string_view key, int32_t& number, size_t& field) {
  size_t digits = 0;
  int64_t n = 0;
  while (digits < key.size() && key[digits] >= '0' && key[digits] <= '9' && digits < 10) {
    n = n * 10 + (key[digits] - '0');
    ++digits;
  }
  if (digits == 0 || key[0] == '0' || n > INT32_MAX) return false;
  std::string_view rest = key.substr(digits);
  for (size_t i = 0; i < kProfileFields.size(); ++i) {
    if (EqualsIgnoreCase(kProfileFields[i].key, rest)) {
      number = static_cast<int32_t>(n);
      field = i;
      return true;
    }
  }
  return false;
}

CodeProfile ProfileFromValues(const StoredValues& values) {
  CodeProfile p;
  for (size_t i = 0; i < kProfileFields.size(); ++i) {
    if (!values[i]) continue;
    std::string_view v = *values[i];
    int32_t number;
    const auto& member = kProfileFields[i].member;
    if (auto* s = std::get_if<SjisString CodeProfile::*>(&member)) {
      p.*(*s) = SjisString(v);
    } else if (auto* b = std::get_if<bool CodeProfile::*>(&member)) {
      if (TryToInt32(v, number)) p.*(*b) = number != 0;
    } else if (auto* n = std::get_if<int32_t CodeProfile::*>(&member)) {
      if (TryToInt32(v, number)) p.*(*n) = number;
    } else if (auto* e = std::get_if<EscapeStyle CodeProfile::*>(&member)) {
      if (auto style = ParseEscapeStyle(v)) p.*(*e) = *style;
    }
  }
  return p;
}

void AppendProfile(std::string& out, size_t number, const CodeProfile& p) {
  std::string scratch;
  const std::string prefix = std::to_string(number);
  for (const ProfileField& field : kProfileFields) {
    const std::string key = prefix + std::string(field.key);
    if (auto* s = std::get_if<SjisString CodeProfile::*>(&field.member)) {
      AppendIniEntry(out, key, SingleLineValue(p.*(*s), scratch));
    } else if (auto* b = std::get_if<bool CodeProfile::*>(&field.member)) {
      AppendIniEntry(out, key, p.*(*b) ? "1" : "0");
    } else if (auto* n = std::get_if<int32_t CodeProfile::*>(&field.member)) {
      AppendIniEntry(out, key, std::to_string(p.*(*n)));
    } else if (auto* e = std::get_if<EscapeStyle CodeProfile::*>(&field.member)) {
      AppendIniEntry(out, key, EscapeStyleName(p.*(*e)));
    }
  }
}

}  // namespace

// Reading rules: the first of repeated keys wins; entries numbered above Count (or above
// kMaxProfiles), without a name or
// repeating an earlier name (letter case aside) are left out; a section without any entry left
// gives the shipped profiles.
void ReadProfiles(std::string_view fileBytes, TypIni& ini) {
  enum class Section { Other, Sql, Profiles } section = Section::Other;
  bool hasSql = false, hasProfiles = false;
  std::optional<std::string_view> escape, current, count;
  std::map<int32_t, StoredValues> stored;
  ForEachIniLine(fileBytes, [&](const IniLine& line) {
    if (line.isSection) {
      section = EqualsIgnoreCase(line.name, "SQL")              ? Section::Sql
                : EqualsIgnoreCase(line.name, kProfilesSection) ? Section::Profiles
                                                                : Section::Other;
      hasSql = hasSql || section == Section::Sql;
      hasProfiles = hasProfiles || section == Section::Profiles;
      return;
    }
    if (!line.hasEquals) return;
    if (section == Section::Sql && EqualsIgnoreCase(line.key, "Escape")) {
      if (!escape) escape = line.value;
    } else if (section == Section::Profiles) {
      int32_t number;
      size_t field;
      if (EqualsIgnoreCase(line.key, "Current")) {
        if (!current) current = line.value;
      } else if (EqualsIgnoreCase(line.key, "Count")) {
        if (!count) count = line.value;
      } else if (ParseProfileKey(line.key, number, field) && number <= kMaxProfiles) {
        std::optional<std::string_view>& slot = stored[number][field];
        if (!slot) slot = line.value;
      }
    }
  });

  int32_t limit = 0;
  if (count && !TryToInt32(*count, limit)) limit = 0;
  std::vector<CodeProfile> profiles;
  for (const auto& [number, values] : stored) {
    if (number > limit) break;
    if (!values[kNameField] || values[kNameField]->empty()) continue;
    CodeProfile p = ProfileFromValues(values);
    if (!FindProfile(profiles, p.Name)) profiles.push_back(std::move(p));
  }
  if (profiles.empty()) profiles = ShippedProfiles();

  SjisString name =
      current && !current->empty() ? SjisString(*current) : SjisString(kDefaultProfileName);
  const CodeProfile* entry = FindProfile(profiles, name);
  if (entry) name = entry->Name;
  EscapeStyle style = hasSql ? EscapeStyle::None : TypIni().Escape;
  if (entry && hasProfiles) style = entry->Escape;
  if (escape) style = ParseEscapeStyle(*escape).value_or(style);

  ini.Escape = style;
  ini.Profile = name;
  ini.Profiles = std::move(profiles);
  if (!hasSql && entry && hasProfiles) {
    // No current values in the file (a hand-edited one): those of the stored entry.
    ApplyProfile(*FindProfile(ini.Profiles, name), ini);
  } else {
    ini.Profiles = ProfilesWithCurrent(ini);
  }
}

void AppendSqlProfileKeys(std::string& out, const TypIni& ini) {
  AppendIniEntry(out, "Escape", EscapeStyleName(ini.Escape));
}

void AppendProfilesSection(std::string& out, const TypIni& ini) {
  std::vector<CodeProfile> profiles = ProfilesWithCurrent(ini);
  std::string scratch;
  out += '[';
  out.append(kProfilesSection);
  out += "]\r\n";
  AppendIniEntry(out, "Current", SingleLineValue(ini.Profile, scratch));
  AppendIniEntry(out, "Count", std::to_string(profiles.size()));
  for (size_t i = 0; i < profiles.size(); ++i) AppendProfile(out, i + 1, profiles[i]);
  out += "\r\n";
}

}  // namespace qb
