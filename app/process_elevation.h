// Whether a window belongs to a process that runs above ours.
#pragma once

#include <windows.h>

namespace qb {

// True when the window's process runs at a higher integrity level than this one, or when it
// cannot even be asked (a process we may not query is one our keystrokes cannot reach either).
bool WindowRunsAboveUs(HWND window);

}  // namespace qb
