// Whether the program runs under Wine, whose window system differs from Windows in a few places
// that the program works around (and only there).
#pragma once

#include <windows.h>

namespace qb {

bool RunningUnderWine();

// Wine stamps the X focus request of SetForegroundWindow with the thread's last message time, and
// the X server ignores a request older than the last focus change (a click on the task bar, for
// one), so the window would be in front without the keyboard. Handling a message posted now
// brings that time up to date; call it before SetForegroundWindow.
void RefreshMessageTime(HWND window);

}  // namespace qb
