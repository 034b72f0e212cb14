#include "app/popup_keyboard.h"

#include <chrono>

#include "ui/win/desktop_host.h"
#include "ui_models/popups/popup_keyboard_attempts.h"

namespace qb {

namespace {

// A message of this file's own, so that taking it out of the queue takes nothing else.
constexpr UINT kClockMessage = WM_APP + 0x2F1;

// How far Wine's X clock runs ahead (see FocusRequestAge), read off the pointer's entering the
// fresh owner under the cursor: that mouse message carries the server's time of the event turned
// back with the same offset, so it looks older than it is by that much. Zero when none comes.
std::chrono::milliseconds ClockLead(HWND owner) {
  constexpr DWORD kWaitMs = 100;
  const DWORD start = GetTickCount();
  MSG message;
  for (;;) {
    if (PeekMessageW(&message, owner, WM_MOUSEMOVE, WM_MOUSEMOVE, PM_REMOVE)) {
      auto lead = static_cast<LONG>(GetTickCount() - message.time);
      return std::chrono::milliseconds(lead > 0 ? lead : 0);
    }
    DWORD waited = GetTickCount() - start;
    if (waited >= kWaitMs) return std::chrono::milliseconds(0);
    MsgWaitForMultipleObjects(0, nullptr, FALSE, kWaitMs - waited, QS_MOUSEMOVE);
  }
}

// Makes the thread's last message time (the time Wine puts on its X focus request) lie age in
// the past: a message posted now is taken out of the queue once age has passed.
void AgeMessageTime(HWND owner, std::chrono::milliseconds age) {
  PostMessageW(owner, kClockMessage, 0, 0);
  Sleep(static_cast<DWORD>(age.count()));
  MSG message;
  PeekMessageW(&message, owner, kClockMessage, kClockMessage, PM_REMOVE);
}

// previous: the window that had the foreground, waited for under Wine (none: no wait).
void Attempt(HWND owner, const DesktopManners& manners, HWND previous,
             std::chrono::milliseconds lead) {
  const std::chrono::milliseconds age = FocusRequestAge(lead);
  if (manners.MovesPopupFocus()) AgeMessageTime(owner, age);
  SetForegroundWindow(owner);
  if (manners.MovesPopupFocus()) {
    WaitForWindowThread(previous, 200);
    AgeMessageTime(owner, age);
    // Focus changes only reach the X server when the focus moves, so it moves away first.
    SetFocus(nullptr);
    SetFocus(owner);
  }
}

}  // namespace

void AttemptKeyboardForPopup(HWND owner, const DesktopManners& manners) {
  Attempt(owner, manners, nullptr, std::chrono::milliseconds(0));
}

void TakeKeyboardForPopup(HWND owner, const DesktopManners& manners) {
  HWND previous = GetForegroundWindow();
  const std::chrono::milliseconds lead =
      manners.MovesPopupFocus() ? ClockLead(owner) : std::chrono::milliseconds(0);
  PopupKeyboardAttempts attempts;
  for (;;) {
    Attempt(owner, manners, previous, lead);
    PopupKeyboardFacts facts{GetForegroundWindow() == owner, GetFocus() == owner};
    if (attempts.AfterAttempt(facts) != PopupKeyboardStep::TryAgain) return;
    Sleep(static_cast<DWORD>(attempts.PauseBeforeNext().count()));
  }
}

}  // namespace qb
