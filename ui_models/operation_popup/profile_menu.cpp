#include "ui_models/operation_popup/profile_menu.h"

#include <algorithm>

#include "settings/ini_fields.h"

namespace qb {

std::vector<ProfileMenuItem> ProfileMenuItems(const TypIni& ini) {
  std::vector<ProfileMenuItem> items;
  size_t count = std::min(ini.Profiles.size(), kMaxProfileMenuItems);
  for (size_t i = 0; i < count; ++i) {
    const SjisString& name = ini.Profiles[i].Name;
    ProfileMenuItem item;
    if (i < 9) item.caption = "&" + std::to_string(i + 1) + " ";
    for (char c : name) {
      item.caption += c;
      if (c == '&') item.caption += '&';
    }
    item.id = kProfileCommandBase + static_cast<uint32_t>(i);
    item.checked = EqualsIgnoreCase(name, ini.Profile);
    items.push_back(std::move(item));
  }
  return items;
}

std::optional<SjisString> ProfileOfCommand(const TypIni& ini, uint32_t id) {
  if (id < kProfileCommandBase) return std::nullopt;
  size_t index = id - kProfileCommandBase;
  if (index >= std::min(ini.Profiles.size(), kMaxProfileMenuItems)) return std::nullopt;
  return ini.Profiles[index].Name;
}

}  // namespace qb
