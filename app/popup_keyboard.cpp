#include "app/popup_keyboard.h"

#include "ui/win/wine_detect.h"
#include "ui_models/popups/popup_keyboard_attempts.h"

namespace qb {

namespace {

// The other thread's window has handled the messages sent to it so far (its deactivation among
// them: sent messages are handled in order).
void WaitForWindowThread(HWND window) {
  if (!window || GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId()) return;
  DWORD_PTR ignored = 0;
  SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 200, &ignored);
}

// previous: the window that had the foreground, waited for under Wine (none: no wait).
void Attempt(HWND owner, bool underWine, HWND previous) {
  if (underWine) RefreshMessageTime(owner);
  SetForegroundWindow(owner);
  if (underWine) {
    WaitForWindowThread(previous);
    RefreshMessageTime(owner);
    // Focus changes only reach the X server when the focus moves, so it moves away first.
    SetFocus(nullptr);
    SetFocus(owner);
  }
}

}  // namespace

void AttemptKeyboardForPopup(HWND owner, bool underWine) {
  Attempt(owner, underWine, nullptr);
}

void TakeKeyboardForPopup(HWND owner, bool underWine) {
  HWND previous = GetForegroundWindow();
  PopupKeyboardAttempts attempts;
  for (;;) {
    Attempt(owner, underWine, previous);
    PopupKeyboardFacts facts{GetForegroundWindow() == owner, GetFocus() == owner};
    if (attempts.AfterAttempt(facts) != PopupKeyboardStep::TryAgain) return;
    Sleep(static_cast<DWORD>(attempts.PauseBeforeNext().count()));
  }
}

}  // namespace qb
