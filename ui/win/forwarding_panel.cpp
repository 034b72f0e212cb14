#include "ui/win/forwarding_panel.h"

namespace qb {

void ForwardingPanel::Create(HWND parent, const RECT& r, DWORD style) {
  CreateWindowOf(WindowClassSpec{L"QuillboxPanel", 0, nullptr, GetSysColorBrush(COLOR_BTNFACE)},
                 WS_EX_CONTROLPARENT, L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | style, r.left,
                 r.top, r.right - r.left, r.bottom - r.top, parent);
}

LRESULT ForwardingPanel::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_NOTIFY:
    case WM_COMMAND:
    case WM_CTLCOLORSTATIC:
    case WM_CONTEXTMENU:
      return SendMessageW(GetParent(Handle()), message, wParam, lParam);
  }
  return DefaultHandling(message, wParam, lParam);
}

}  // namespace qb
