#include "ui/profile_submenu.h"

#include "ui/win/wide_text.h"
#include "ui_models/operation_popup/profile_menu.h"

namespace qb {

HMENU AppendProfileSubmenu(HMENU popup) {
  HMENU submenu = CreatePopupMenu();
  if (!submenu) return nullptr;
  if (!AppendMenuW(popup, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(submenu),
                   Utf8ToWide(kProfileSubmenuCaption).c_str())) {
    DestroyMenu(submenu);
    return nullptr;
  }
  return submenu;
}

void FillProfileSubmenu(HMENU submenu, const TypIni& ini) {
  if (!submenu) return;
  while (GetMenuItemCount(submenu) > 0) DeleteMenu(submenu, 0, MF_BYPOSITION);
  for (const ProfileMenuItem& item : ProfileMenuItems(ini)) {
    AppendMenuW(submenu, MF_STRING | (item.checked ? MF_CHECKED : MF_UNCHECKED), item.id,
                SjisToWide(item.caption).c_str());
  }
}

}  // namespace qb
