// The submenu of the operation popup that lists the code profiles, a check mark on the current
// one, so that switching is one click.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "settings/typ_ini.h"
#include "text/sjis.h"

namespace qb {

// Caption of the submenu, UTF-8; it stands below the SQL conversions.
inline constexpr const char* kProfileSubmenuCaption = "コード形式(&K)";

// Command ids of the profiles: below the phrase popup's, above the settings window's menu.
inline constexpr uint32_t kProfileCommandBase = 400;
inline constexpr size_t kMaxProfileMenuItems = 500;

struct ProfileMenuItem {
  SjisString caption;  // "&1 " to "&9 " before the first nine names; "&" in a name doubled
  uint32_t id;
  bool checked;
};

// One item per profile in list order, up to kMaxProfileMenuItems.
std::vector<ProfileMenuItem> ProfileMenuItems(const TypIni& ini);

// The name of the profile of a command id, or nullopt for another id.
std::optional<SjisString> ProfileOfCommand(const TypIni& ini, uint32_t id);

}  // namespace qb
