#include "settings/settings_file.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

#include "settings/ini_entry.h"
#include "settings/ini_fields.h"
#include "settings/ini_lines.h"
#include "settings/multi_line_value.h"
#include "settings/normalize_phrase_list.h"
#include "settings/profiles_section.h"
#include "text/quillbox_error.h"
#include "text/text_helpers.h"

namespace qb {

namespace {

// The program's own sections, in the order they are written.
constexpr std::array<std::string_view, 5> kOwnSections = {"SQL", "Fixed", "Replace", "HotKey",
                                                          "Other"};
constexpr int kSqlSection = 0;
constexpr int kFixedSection = 1;
constexpr int kForeign = -1;
// A Count up to this is taken exactly; a larger one only as far as the items present reach.
constexpr int32_t kMaxExactCount = 65535;

int OwnSectionIndex(std::string_view name) {
  for (size_t i = 0; i < kOwnSections.size(); ++i) {
    if (EqualsIgnoreCase(kOwnSections[i], name)) return static_cast<int>(i);
  }
  return kForeign;
}

// "12T" and the like: item number (1 up, no leading zero) and the letter T, D, L or C, upper case.
bool ParseItemKey(std::string_view key, int32_t& number, char& letter) {
  if (key.size() < 2 || key.size() > 11 || key[0] == '0') return false;
  letter = AsciiUpper(key.back());
  if (letter != 'T' && letter != 'D' && letter != 'L' && letter != 'C') return false;
  int64_t n = 0;
  for (size_t i = 0; i + 1 < key.size(); ++i) {
    if (key[i] < '0' || key[i] > '9') return false;
    n = n * 10 + (key[i] - '0');
  }
  if (n > INT32_MAX) return false;
  number = static_cast<int32_t>(n);
  return true;
}

struct ItemValue {
  int32_t number;
  char letter;
  uint32_t order;  // position in the file: the first of repeated keys wins
  std::string_view value;
};

int32_t ReadInteger(std::optional<std::string_view> value, int32_t fallback) {
  int32_t parsed;
  if (value && TryToInt32(*value, parsed)) return parsed;
  return fallback;
}

// The phrase list from the item keys found; see ParseSettings for the rules.
std::vector<TypFixed> BuildItems(int32_t count, std::vector<ItemValue>& values) {
  std::erase_if(values, [count](const ItemValue& v) { return v.number > count; });
  std::sort(values.begin(), values.end(), [](const ItemValue& a, const ItemValue& b) {
    if (a.number != b.number) return a.number < b.number;
    if (a.letter != b.letter) return a.letter < b.letter;
    return a.order < b.order;
  });
  size_t present = 0;
  for (size_t i = 0; i < values.size(); ++i) {
    if (i == 0 || values[i].number != values[i - 1].number) ++present;
  }
  int32_t highest = values.empty() ? 0 : values.back().number;
  int32_t length = count <= kMaxExactCount ? count : highest;
  // Beyond the exact range, empty stand-ins for absent items never outnumber the items present.
  size_t budget = length <= kMaxExactCount ? SIZE_MAX : present;
  std::vector<TypFixed> items;
  items.reserve(length <= kMaxExactCount ? static_cast<size_t>(length) : present);
  auto fillGap = [&](int64_t from, int64_t to) {  // absent numbers from..to inclusive
    int64_t run = to - from + 1;
    if (run <= 0 || static_cast<uint64_t>(run) > budget) return;
    budget -= static_cast<size_t>(run);
    items.resize(items.size() + static_cast<size_t>(run));
  };
  int64_t next = 1;
  for (size_t i = 0; i < values.size();) {
    int32_t number = values[i].number;
    fillGap(next, number - 1);
    std::optional<std::string_view> t, d, l, c;
    for (; i < values.size() && values[i].number == number; ++i) {
      std::optional<std::string_view>& slot = values[i].letter == 'T'   ? t
                                              : values[i].letter == 'D' ? d
                                              : values[i].letter == 'L' ? l
                                                                        : c;
      if (!slot) slot = values[i].value;
    }
    TypFixed item;
    if (t) item.Title = DecodeMultiLine(*t);
    if (d) item.Data = DecodeMultiLine(*d);
    item.Level = ReadInteger(l, 0);
    item.HasChildren = ReadInteger(c, 0) != 0;
    items.push_back(std::move(item));
    next = static_cast<int64_t>(number) + 1;
  }
  fillGap(next, length);
  return items;
}

[[noreturn]] void ThrowCannotOpen(const FilePath& file) {
  throw QuillboxError("ファイル " + PathToUtf8(file) + " は開けません");
}

// The existing file's bytes, or empty when there is none.
std::string ReadExisting(SettingsStore& store, const FilePath& file, bool& existed) {
  existed = store.Exists(file);
  if (!existed) return std::string();
  std::optional<std::string> bytes = store.ReadAll(file);
  if (!bytes) ThrowCannotOpen(file);
  return std::move(*bytes);
}

}  // namespace

FilePath SettingsFilePath(const FilePath& exePath) {
  return WithExtension(exePath, ".ini");
}

// Reading rules beyond the plain format:
// - A section that appears more than once is read as one section, and of a key that appears more
//   than once in it the first occurrence wins.
// - Count below 0 reads as 0; keys of items above Count are ignored. Up to 65,535 the list has
//   exactly Count items, absent ones empty. Above that it runs to the highest item number present;
//   when that too is beyond 65,535, absent items become empty ones only as long as they do not
//   outnumber the items present: a run of absent numbers beyond that (a Count of 2000000000 with
//   an item numbered far ahead) is left out and the items present close up.
// - The list is repaired as the phrase editor reads it: levels and child flags follow the tree.
SettingsContent ParseSettings(std::string_view fileBytes) {
  SettingsContent content;
  std::array<std::optional<std::string_view>, kIniFields.size()> fieldValues;
  std::optional<std::string_view> countValue;
  std::vector<ItemValue> itemValues;
  int section = kForeign;
  bool inSection = false;
  uint32_t order = 0;
  ForEachIniLine(fileBytes, [&](const IniLine& line) {
    if (line.isSection) {
      section = OwnSectionIndex(line.name);
      inSection = true;
      return;
    }
    if (!inSection || section == kForeign || !line.hasEquals) return;
    std::string_view sectionName = kOwnSections[static_cast<size_t>(section)];
    for (size_t i = 0; i < kIniFields.size(); ++i) {
      if (kIniFields[i].section == sectionName && EqualsIgnoreCase(kIniFields[i].key, line.key)) {
        if (!fieldValues[i]) fieldValues[i] = line.value;
        return;
      }
    }
    if (section != kFixedSection) return;
    if (EqualsIgnoreCase(line.key, "Count")) {
      if (!countValue) countValue = line.value;
      return;
    }
    int32_t number;
    char letter;
    if (ParseItemKey(line.key, number, letter)) {
      itemValues.push_back({number, letter, order++, line.value});
    }
  });

  const TypIni defaults;
  for (size_t i = 0; i < kIniFields.size(); ++i) {
    const IniField& field = kIniFields[i];
    const std::optional<std::string_view>& value = fieldValues[i];
    if (auto* s = std::get_if<SjisString TypIni::*>(&field.member)) {
      content.ini.*(*s) = value ? SjisString(*value) : defaults.*(*s);
    } else if (auto* b = std::get_if<bool TypIni::*>(&field.member)) {
      content.ini.*(*b) = ReadInteger(value, defaults.*(*b) ? 1 : 0) != 0;
    } else if (auto* n = std::get_if<int32_t TypIni::*>(&field.member)) {
      content.ini.*(*n) = ReadInteger(value, defaults.*(*n));
    } else if (auto* o = std::get_if<std::optional<int32_t> TypIni::*>(&field.member)) {
      int32_t parsed;
      if (value && TryToInt32(*value, parsed)) content.ini.*(*o) = parsed;
    }
  }
  int32_t count = std::max(ReadInteger(countValue, 0), 0);
  content.items = NormalizePhraseList(BuildItems(count, itemValues));
  ReadProfiles(fileBytes, content.ini);
  return content;
}

std::string FormatSettings(std::string_view existingBytes, const TypIni& ini,
                           const std::vector<TypFixed>& items) {
  std::string out;
  // Foreign sections first, in their order, as the reading rules saw them.
  bool inForeign = false;
  ForEachIniLine(existingBytes, [&](const IniLine& line) {
    if (line.isSection) {
      if (inForeign) out += "\r\n";
      inForeign =
          OwnSectionIndex(line.name) == kForeign && !EqualsIgnoreCase(line.name, kProfilesSection);
      if (inForeign) {
        out += '[';
        out.append(line.name);
        out += "]\r\n";
      }
      return;
    }
    if (!inForeign) return;
    if (line.hasEquals) {
      AppendIniEntry(out, line.key, line.value);
    } else {
      out.append(line.text);
      out += "\r\n";
    }
  });
  if (inForeign) out += "\r\n";

  std::string scratch;
  for (size_t s = 0; s < kOwnSections.size(); ++s) {
    std::string_view sectionName = kOwnSections[s];
    out += '[';
    out.append(sectionName);
    out += "]\r\n";
    for (const IniField& field : kIniFields) {
      if (field.section != sectionName) continue;
      if (auto* str = std::get_if<SjisString TypIni::*>(&field.member)) {
        AppendIniEntry(out, field.key, SingleLineValue(ini.*(*str), scratch));
      } else if (auto* b = std::get_if<bool TypIni::*>(&field.member)) {
        AppendIniEntry(out, field.key, ini.*(*b) ? "1" : "0");
      } else if (auto* n = std::get_if<int32_t TypIni::*>(&field.member)) {
        AppendIniEntry(out, field.key, std::to_string(ini.*(*n)));
      } else if (auto* o = std::get_if<std::optional<int32_t> TypIni::*>(&field.member)) {
        // Unset, the key is left out: a window never shown has no place to keep.
        if (const std::optional<int32_t>& v = ini.*(*o))
          AppendIniEntry(out, field.key, std::to_string(*v));
      }
    }
    if (s == kSqlSection) AppendSqlProfileKeys(out, ini);
    if (s == kFixedSection) {
      AppendIniEntry(out, "Count", std::to_string(items.size()));
      for (size_t i = 0; i < items.size(); ++i) {
        std::string n = std::to_string(i + 1);
        AppendIniEntry(out, n + "T", EncodeMultiLine(items[i].Title));
        AppendIniEntry(out, n + "D", EncodeMultiLine(items[i].Data));
        AppendIniEntry(out, n + "L", std::to_string(items[i].Level));
        AppendIniEntry(out, n + "C", items[i].HasChildren ? "1" : "0");
      }
    }
    out += "\r\n";
  }
  AppendProfilesSection(out, ini);
  return out;
}

void LoadSettings(SettingsStore& store, const FilePath& exePath, TypIni& ini,
                  std::vector<TypFixed>& items) {
  const FilePath file = SettingsFilePath(exePath);
  bool existed;
  std::string bytes = ReadExisting(store, file, existed);
  SettingsContent content = ParseSettings(bytes);
  bytes = std::string();
  ini = std::move(content.ini);
  items = std::move(content.items);
  if (!existed) SaveSettings(store, exePath, ini, items);
}

void SaveSettings(SettingsStore& store, const FilePath& exePath, const TypIni& ini,
                  const std::vector<TypFixed>& items) {
  const FilePath file = SettingsFilePath(exePath);
  bool existed;
  std::string existing = ReadExisting(store, file, existed);
  std::string content = FormatSettings(existing, ini, items);
  if (!store.ReplaceAll(file, content)) {
    throw QuillboxError("ファイル " + PathToUtf8(file) + " を作成できません");
  }
}

}  // namespace qb
