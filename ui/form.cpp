#include "ui/form.h"

namespace qb {

TForm::~TForm() {
  screen_.Remove(this);
}

bool TForm::IsLiveForm(const ScreenForms& screen, const TForm* form) {
  return form && screen.Contains(form) && form->Handle();
}

void TForm::Create(const std::wstring& caption, int width96, int height96, int dpi, HWND parent) {
  layout_ = ControlLayout(dpi);
  layout_.AddFont(FormFont());
  DWORD style = parent ? WS_CHILD | WS_CLIPCHILDREN : WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
  int at = parent ? 0 : CW_USEDEFAULT;
  CreateWindowOf(WindowClassSpec{L"QuillboxForm", 0, nullptr, GetSysColorBrush(COLOR_BTNFACE)},
                 WS_EX_CONTROLPARENT, caption.c_str(), style, at, at, ScaleForDpi(width96, dpi),
                 ScaleForDpi(height96, dpi), parent);
  CreateControls();
}

std::wstring TForm::Caption() const {
  if (!Handle()) return {};
  std::wstring text(static_cast<size_t>(GetWindowTextLengthW(Handle())) + 1, L'\0');
  text.resize(
      static_cast<size_t>(GetWindowTextW(Handle(), text.data(), static_cast<int>(text.size()))));
  return text;
}

void TForm::Show() {
  if (!Handle() || Visible()) return;
  ShowWindow(Handle(), SW_SHOWNA);
  FormShow();
}

void TForm::Hide() {
  if (!Visible()) return;
  ShowWindow(Handle(), SW_HIDE);
  FormHide();
}

void TForm::ApplyDpi(int dpi) {
  if (dpi == layout_.Dpi()) return;
  layout_.ApplyDpi(dpi);
  OnDpiApplied();
  InvalidateRect(Handle(), nullptr, TRUE);
}

LRESULT TForm::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      OnCommand(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam));
      return 0;
    case WM_NOTIFY: {
      LRESULT result = 0;
      if (OnNotify(*reinterpret_cast<const NMHDR*>(lParam), result)) return result;
      break;
    }
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN: {
      auto it = colors_.find(reinterpret_cast<HWND>(lParam));
      if (it == colors_.end()) break;
      HDC dc = reinterpret_cast<HDC>(wParam);
      SetTextColor(dc, it->second);
      SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
      return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    }
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(Handle(), &ps);
      for (const RECT& r96 : bevels_) {
        RECT r = layout_.Scale(r96);
        DrawEdge(dc, &r, BDR_SUNKENOUTER, BF_RECT);
      }
      EndPaint(Handle(), &ps);
      return 0;
    }
    case WM_CLOSE:
      // A hosted page never closes on its own; the settings window releases it.
      return 0;
  }
  return DefaultHandling(message, wParam, lParam);
}

}  // namespace qb
