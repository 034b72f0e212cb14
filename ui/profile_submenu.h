// The "コード形式" submenu of the operation popup: the code profiles, the current one checked.
#pragma once

#include <windows.h>

#include "settings/typ_ini.h"

namespace qb {

// Appends the (empty) submenu to the popup, which owns it from then on; nullptr when it cannot
// be made.
HMENU AppendProfileSubmenu(HMENU popup);

// The submenu's items made anew from the settings, just before the popup opens.
void FillProfileSubmenu(HMENU submenu, const TypIni& ini);

}  // namespace qb
