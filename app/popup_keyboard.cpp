#include "app/popup_keyboard.h"

#include "ui/win/desktop_host.h"
#include "ui_models/popup_keyboard_attempts.h"

namespace qb {

namespace {

// previous: the window that had the foreground, waited for under Wine (none: no wait).
void Attempt(HWND owner, const DesktopManners& manners, HWND previous) {
  TakeForeground(owner, manners);
  if (manners.MovesPopupFocus()) {
    WaitForWindowThread(previous, 200);
    PrepareForeground(owner, manners);
    // Focus changes only reach the X server when the focus moves, so it moves away first.
    SetFocus(nullptr);
    SetFocus(owner);
  }
}

}  // namespace

void AttemptKeyboardForPopup(HWND owner, const DesktopManners& manners) {
  Attempt(owner, manners, nullptr);
}

void TakeKeyboardForPopup(HWND owner, const DesktopManners& manners) {
  HWND previous = GetForegroundWindow();
  PopupKeyboardAttempts attempts;
  for (;;) {
    Attempt(owner, manners, previous);
    PopupKeyboardFacts facts{GetForegroundWindow() == owner, GetFocus() == owner};
    if (attempts.AfterAttempt(facts) != PopupKeyboardStep::TryAgain) return;
    Sleep(static_cast<DWORD>(attempts.PauseBeforeNext().count()));
  }
}

}  // namespace qb
