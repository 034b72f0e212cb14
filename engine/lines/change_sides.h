// Operation 7: the two sides of every line swapped around the judgement string, the layout of
// the spaces kept (a = b becomes b = a).
#pragma once

#include <string_view>

#include "settings/typ_ini.h"
#include "text/sjis.h"

namespace qb {

// Reads ini.Change (not trimmed). Only the first judgement string of a line splits
// it; a trailing part set off by two spaces (a comment) stays at the end of the line.
SjisString ChangeSides(std::string_view text, const TypIni& ini);

}  // namespace qb
