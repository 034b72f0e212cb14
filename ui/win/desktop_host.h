// The Win32 side of the desktop's manners (ui_models/desktop_manners.h): which host the process
// runs on, and the steps its accommodations take.
#pragma once

#include <windows.h>

#include "ui_models/desktop_manners.h"

namespace qb {

// The manners of the desktop this process runs on. The host cannot change while the process
// runs: it is found once, on the first call, which the program entry makes at start-up. The
// dialogs and message boxes, shown from every window's error boundary, take it from here.
const DesktopManners& ThisDesktop();

// Call before a window of this thread takes the foreground (SetForegroundWindow, a dialog's
// activation, a message box with MB_SETFOREGROUND). Wine stamps the X focus request with the
// thread's last message time, and the X server ignores a request older than the last focus
// change, so the window would be in front without the keyboard; handling a message posted now
// brings that time up to date.
void PrepareForeground(HWND window, const DesktopManners& manners);
// PrepareForeground, then SetForegroundWindow.
void TakeForeground(HWND window, const DesktopManners& manners);

// Waits, at most timeoutMs, until the thread of a window of another thread has handled the
// messages sent to it so far (its activation or deactivation among them: sent messages are
// handled in order). Nothing to wait for without a window or for this thread's own.
void WaitForWindowThread(HWND window, UINT timeoutMs);

// Where another program's window takes its activation late: waits for the foreground window.
void WaitForLateActivation(const DesktopManners& manners);

}  // namespace qb
