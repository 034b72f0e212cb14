// What the resident program keeps while it runs: the settings, the phrase list, the clipboard
// texts of the last operation and the threads the operations run their parts on. One object,
// owned by the main form and passed down to what needs a part of it.
#pragma once

#include <vector>

#include "engine/clip_data.h"
#include "engine/sql/indent_sql.h"
#include "engine/sql/worker_pool.h"
#include "settings/typ_fixed.h"
#include "settings/typ_ini.h"

namespace qb {

struct ProgramState {
  TypIni Ini;
  std::vector<TypFixed> FixedItems;
  TypData ClipData;
  // Made once: a thread started for each operation costs more under Wine than it gains.
  WorkerPool Threads{LayoutThreadCount()};
};

}  // namespace qb
