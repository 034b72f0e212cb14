// TTooltip: the hint window that shows a long title whole. It never takes the focus or the
// mouse: the pointer passes through to the control beneath.
#pragma once

#include <windows.h>

#include <string>

#include "ui/win/window_base.h"

namespace qb {

class TTooltip : public WindowBase {
 public:
  ~TTooltip() override {
    if (Handle()) DestroyWindow(Handle());
  }
  void Create(HWND owner);
  // Shows the text with the font (not owned) and colours, its client area at the screen
  // rectangle given.
  void ShowAt(const RECT& clientOnScreen, const std::wstring& text, HFONT font, COLORREF background,
              COLORREF textColor);
  void Hide();

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  std::wstring text_;
  HFONT font_ = nullptr;
  COLORREF background_ = 0, textColor_ = 0;
};

}  // namespace qb
