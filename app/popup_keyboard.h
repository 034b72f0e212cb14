// Gives a popup menu's owner the keyboard before the menu opens.
#pragma once

#include <windows.h>

#include "ui_models/desktop_manners.h"

namespace qb {

// Makes the owner the foreground window with the focus, trying again (bounded) while it is not.
// Where the desktop moves the popup focus (Wine), it also waits until the window that had the
// foreground has handled losing it, then asks for the focus once more; both X focus requests carry
// a message time made old enough that the X server does not take them for requests from the future
// (FocusRequestAge).
void TakeKeyboardForPopup(HWND owner, const DesktopManners& manners);

// One attempt of the above, without waiting: for taking the keyboard back while the menu is up.
void AttemptKeyboardForPopup(HWND owner, const DesktopManners& manners);

}  // namespace qb
