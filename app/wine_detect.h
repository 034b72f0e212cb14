// Whether the program runs under Wine, whose window system differs from Windows in a few places
// that the program works around (and only there).
#pragma once

namespace qb {

bool RunningUnderWine();

}  // namespace qb
