#include "app/popup_owner_window.h"

namespace qb {

PopupOwnerWindow::PopupOwnerWindow() {
  CreateWindowOf(WindowClassSpec{L"QuillboxPopupOwner"}, WS_EX_TOOLWINDOW | WS_EX_TOPMOST, L"",
                 WS_POPUP, 0, 0, 1, 1, nullptr);
}

void PopupOwnerWindow::ShowAt(POINT point) {
  SetWindowPos(Handle(), HWND_TOPMOST, point.x, point.y, 1, 1, SWP_SHOWWINDOW | SWP_NOACTIVATE);
}

LRESULT PopupOwnerWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_ACTIVATE && LOWORD(wParam) == WA_INACTIVE) EndMenu();
  return DefaultHandling(message, wParam, lParam);
}

}  // namespace qb
