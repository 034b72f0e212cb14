// Operation 7: the two sides of every line swapped around the judgement string, the layout of
// the spaces kept (a = b becomes b = a).
#pragma once

#include <string_view>

#include "engine/sjis.h"

namespace qb {

// Reads Ini.Change (not trimmed) as it is now. Only the first judgement string of a line splits
// it; a trailing part set off by two spaces (a comment) stays at the end of the line.
SjisString ChangeSides(std::string_view text);

}  // namespace qb
