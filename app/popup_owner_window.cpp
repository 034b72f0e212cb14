#include "app/popup_owner_window.h"

#include "app/popup_keyboard.h"

namespace qb {

namespace {
constexpr UINT_PTR kWatchTimer = 1;
constexpr UINT kWatchPeriodMs = 150;
}  // namespace

PopupOwnerWindow::PopupOwnerWindow(const DesktopManners& manners) : manners_(manners) {
  CreateWindowOf(WindowClassSpec{L"QuillboxPopupOwner"}, WS_EX_TOOLWINDOW | WS_EX_TOPMOST, L"",
                 WS_POPUP, 0, 0, 1, 1, nullptr);
}

void PopupOwnerWindow::ShowAt(POINT point) {
  SetWindowPos(Handle(), HWND_TOPMOST, point.x, point.y, 1, 1, SWP_SHOWWINDOW | SWP_NOACTIVATE);
}

void PopupOwnerWindow::StartWatch() {
  watch_ = PopupKeyboardWatch();
  SetTimer(Handle(), kWatchTimer, kWatchPeriodMs, nullptr);
}

void PopupOwnerWindow::StopWatch() {
  KillTimer(Handle(), kWatchTimer);
}

void PopupOwnerWindow::OnWatchTick() {
  GUITHREADINFO thread{};
  thread.cbSize = sizeof thread;
  if (!GetGUIThreadInfo(GetCurrentThreadId(), &thread) || !(thread.flags & GUI_INMENUMODE)) return;
  // Wine names the menu's own window here, Windows the window that owns the menu; one that names
  // none is taken at its word that the menu is this one's.
  HWND menuOwner = thread.hwndMenuOwner;
  bool ownMenu = !menuOwner || menuOwner == Handle() || GetWindow(menuOwner, GW_OWNER) == Handle();
  PopupWatchFacts facts{GetForegroundWindow() == Handle(), GetFocus() == Handle(), ownMenu};
  switch (watch_.OnTick(facts)) {
    case PopupWatchStep::Keep:
      break;
    case PopupWatchStep::TakeBack:
      AttemptKeyboardForPopup(Handle(), manners_);
      break;
    case PopupWatchStep::Close:
      StopWatch();
      EndMenu();
      break;
  }
}

LRESULT PopupOwnerWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_ACTIVATE && LOWORD(wParam) == WA_INACTIVE) EndMenu();
  if (message == WM_TIMER && wParam == kWatchTimer) {
    OnWatchTick();
    return 0;
  }
  return DefaultHandling(message, wParam, lParam);
}

}  // namespace qb
