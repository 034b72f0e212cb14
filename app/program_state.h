// What the resident program keeps while it runs: the settings, the phrase list and the clipboard
// texts of the last operation. One object, owned by the main form and passed down to what needs
// a part of it.
#pragma once

#include <vector>

#include "engine/clip_data.h"
#include "settings/typ_fixed.h"
#include "settings/typ_ini.h"

namespace qb {

struct ProgramState {
  TypIni Ini;
  std::vector<TypFixed> FixedItems;
  TypData ClipData;
};

}  // namespace qb
