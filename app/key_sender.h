// Synthetic keystrokes to the foreground window.
#pragma once

#include <vector>

#include "ui_models/phrase_popup/paste_keys.h"

namespace qb {

// The layout's scan codes of Ctrl and Shift (MapVirtualKey).
ModifierScanCodes CurrentModifierScanCodes();

void SendKeyEvents(const std::vector<KeyEvent>& events);

// Waits, boundedly, until the foreground window's thread has handled its activation, so that
// modifier keys sent next are not reset by it.
void WaitForForegroundToSettle();

}  // namespace qb
