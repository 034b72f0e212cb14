#include "ui/tooltip_window.h"

namespace qb {

void TTooltip::Create(HWND owner) {
  CreateWindowOf(WindowClassSpec{L"TTooltip", CS_SAVEBITS, nullptr, nullptr},
                 WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, L"", WS_POPUP | WS_BORDER, 0,
                 0, 0, 0, owner);
}

void TTooltip::ShowAt(const RECT& client, const std::wstring& text, HFONT font, COLORREF background,
                      COLORREF textColor) {
  text_ = text;
  font_ = font;
  background_ = background;
  textColor_ = textColor;
  RECT outer = client;
  AdjustWindowRectEx(&outer, WS_POPUP | WS_BORDER, FALSE, WS_EX_TOOLWINDOW);
  SetWindowPos(Handle(), HWND_TOPMOST, outer.left, outer.top, outer.right - outer.left,
               outer.bottom - outer.top, SWP_NOACTIVATE | SWP_SHOWWINDOW);
  InvalidateRect(Handle(), nullptr, TRUE);
}

void TTooltip::Hide() {
  if (Handle() && IsWindowVisible(Handle())) ShowWindow(Handle(), SW_HIDE);
}

LRESULT TTooltip::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_NCHITTEST:
      return HTTRANSPARENT;
    case WM_MOUSEACTIVATE:
      return MA_NOACTIVATE;
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(Handle(), &ps);
      RECT r;
      GetClientRect(Handle(), &r);
      HBRUSH brush = CreateSolidBrush(background_);
      FillRect(dc, &r, brush);
      DeleteObject(brush);
      HGDIOBJ oldFont = font_ ? SelectObject(dc, font_) : nullptr;
      SetBkMode(dc, TRANSPARENT);
      SetTextColor(dc, textColor_);
      r.left += 1;
      DrawTextW(dc, text_.c_str(), static_cast<int>(text_.size()), &r, DT_WORDBREAK | DT_NOPREFIX);
      if (oldFont) SelectObject(dc, oldFont);
      EndPaint(Handle(), &ps);
      return 0;
    }
  }
  return DefaultHandling(message, wParam, lParam);
}

}  // namespace qb
