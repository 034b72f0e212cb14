// Choosing, adding, renaming and deleting code profiles. The current profile's values are the
// SQL fields of the settings record; its entry in the list catches up when another profile is
// chosen and when the settings are saved.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "settings/code_profile.h"
#include "settings/typ_ini.h"

namespace qb {

// The profile of that name, letter case aside; nullptr when there is none.
const CodeProfile* FindProfile(const std::vector<CodeProfile>& profiles, std::string_view name);

// The settings' current values as a profile named ini.Profile.
CodeProfile CurrentProfile(const TypIni& ini);
// Copies a profile's values into the settings (the name included).
void ApplyProfile(const CodeProfile& profile, TypIni& ini);
// The list with the current profile's entry set to the current values (appended when the list
// lacks it).
std::vector<CodeProfile> ProfilesWithCurrent(const TypIni& ini);

// Keeps the current values in their entry, then makes the named profile current. False, with
// nothing changed, when no profile has that name.
bool SelectProfile(TypIni& ini, std::string_view name);

// Edits of the list. Each returns an error message (UTF-8) and changes nothing when it refuses.
// A name is trimmed; it must not be empty, hold a line break or repeat another profile's name.
// A new profile starts as a copy of the current values and becomes current.
std::optional<std::string> AddProfile(TypIni& ini, std::string_view name);
std::optional<std::string> RenameProfile(TypIni& ini, std::string_view name);
// The last profile is never deleted; the one after the deleted one (or before it) becomes current.
std::optional<std::string> DeleteProfile(TypIni& ini);

}  // namespace qb
