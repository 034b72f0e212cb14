#include "settings/profile_choice.h"

#include <algorithm>

#include "settings/ini_fields.h"

namespace qb {

namespace {

std::vector<CodeProfile>::iterator FindIn(std::vector<CodeProfile>& profiles,
                                          std::string_view name) {
  return std::find_if(profiles.begin(), profiles.end(),
                      [&](const CodeProfile& p) { return EqualsIgnoreCase(p.Name, name); });
}

std::optional<std::string> RefuseName(const TypIni& ini, const SjisString& name,
                                      const CodeProfile* renamed) {
  if (name.empty()) return "コード形式の名前がありません";
  if (name.find_first_of("\r\n") != SjisString::npos) return "名前に改行は使えません";
  const CodeProfile* same = FindProfile(ini.Profiles, name);
  if (same && same != renamed) return "同じ名前のコード形式があります";
  return std::nullopt;
}

void StoreCurrent(TypIni& ini) {
  ini.Profiles = ProfilesWithCurrent(ini);
}

// Calls f(profile member, settings member) for every value of a profile but its name.
template <typename F>
void ForEachProfileValue(F&& f) {
  f(&CodeProfile::Hensu, &TypIni::Hensu);
  f(&CodeProfile::Dainyu, &TypIni::Dainyu);
  f(&CodeProfile::Kugiri, &TypIni::Kugiri);
  f(&CodeProfile::Renketsu, &TypIni::Renketsu);
  f(&CodeProfile::Last, &TypIni::Last);
  f(&CodeProfile::FirstLineNull, &TypIni::FirstLineNull);
  f(&CodeProfile::PlusLastSpace, &TypIni::PlusLastSpace);
  f(&CodeProfile::LastKanma, &TypIni::LastKanma);
  f(&CodeProfile::BeforePlusCnt, &TypIni::BeforePlusCnt);
  f(&CodeProfile::Escape, &TypIni::Escape);
}

}  // namespace

const CodeProfile* FindProfile(const std::vector<CodeProfile>& profiles, std::string_view name) {
  for (const CodeProfile& p : profiles) {
    if (EqualsIgnoreCase(p.Name, name)) return &p;
  }
  return nullptr;
}

CodeProfile CurrentProfile(const TypIni& ini) {
  CodeProfile p;
  p.Name = ini.Profile;
  ForEachProfileValue([&](auto value, auto field) { p.*value = ini.*field; });
  return p;
}

void ApplyProfile(const CodeProfile& p, TypIni& ini) {
  ini.Profile = p.Name;
  ForEachProfileValue([&](auto value, auto field) { ini.*field = p.*value; });
}

std::vector<CodeProfile> ProfilesWithCurrent(const TypIni& ini) {
  std::vector<CodeProfile> profiles = ini.Profiles;
  auto it = FindIn(profiles, ini.Profile);
  if (it != profiles.end()) {
    *it = CurrentProfile(ini);
    it->Name = ini.Profile;
  } else {
    profiles.push_back(CurrentProfile(ini));
  }
  return profiles;
}

bool SelectProfile(TypIni& ini, std::string_view name) {
  const CodeProfile* chosen = FindProfile(ini.Profiles, name);
  if (!chosen) return false;
  CodeProfile target = *chosen;  // the store below may move the list
  StoreCurrent(ini);
  ApplyProfile(target, ini);
  return true;
}

std::optional<std::string> AddProfile(TypIni& ini, std::string_view name) {
  SjisString trimmed = Trim(name);
  if (auto refusal = RefuseName(ini, trimmed, nullptr)) return refusal;
  StoreCurrent(ini);
  CodeProfile added = CurrentProfile(ini);
  added.Name = trimmed;
  ini.Profiles.push_back(added);
  ini.Profile = trimmed;
  return std::nullopt;
}

std::optional<std::string> RenameProfile(TypIni& ini, std::string_view name) {
  SjisString trimmed = Trim(name);
  StoreCurrent(ini);
  auto current = FindIn(ini.Profiles, ini.Profile);
  if (auto refusal = RefuseName(ini, trimmed, &*current)) return refusal;
  current->Name = trimmed;
  ini.Profile = trimmed;
  return std::nullopt;
}

std::optional<std::string> DeleteProfile(TypIni& ini) {
  StoreCurrent(ini);
  if (ini.Profiles.size() <= 1) return "最後のコード形式は削除できません";
  auto current = FindIn(ini.Profiles, ini.Profile);
  size_t index = static_cast<size_t>(current - ini.Profiles.begin());
  ini.Profiles.erase(current);
  ApplyProfile(ini.Profiles[std::min(index, ini.Profiles.size() - 1)], ini);
  return std::nullopt;
}

}  // namespace qb
