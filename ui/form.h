// A form: a window with a name and a caption, known to the screen's list of forms, shown and hidden
// through Show and Hide so that its FormShow and FormHide events run. Panel forms start as
// hidden top-level windows and are taken into a TFormPanel as borderless children.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "ui/screen_forms.h"
#include "ui/win/control_layout.h"
#include "ui/win/window_base.h"

namespace qb {

class TForm : public WindowBase {
 public:
  // The form enters the screen's list, which must outlive it.
  TForm(ScreenForms& screen, std::wstring name)
      : screen_(screen), name_(std::move(name)), serial_(screen.Add(this)) {}
  ~TForm() override;

  // Makes the hidden window (caption given, design size in 96-DPI pixels) and its controls: a
  // top-level window, or with a parent a hidden child of it.
  void Create(const std::wstring& caption, int width96, int height96, int dpi,
              HWND parent = nullptr);

  const std::wstring& Name() const { return name_; }
  // Tells this form from a later one made at the same address.
  uint64_t Serial() const { return serial_; }
  std::wstring Caption() const;
  // The form's own visibility, whether or not the window it stands in is shown.
  bool Visible() const {
    return Handle() && (GetWindowLongPtrW(Handle(), GWL_STYLE) & WS_VISIBLE) != 0;
  }
  // FormShow runs when the form becomes visible, FormHide when it stops being visible.
  void Show();
  void Hide();

  // Fonts and controls for another DPI.
  void ApplyDpi(int dpi);
  int Dpi() const { return layout_.Dpi(); }

  // The form is still in the screen's list and has its window.
  static bool IsLiveForm(const ScreenForms& screen, const TForm* form);

 protected:
  virtual void CreateControls() = 0;
  virtual void FormShow() {}
  virtual void FormHide() {}
  virtual void OnCommand(int /*id*/, int /*code*/, HWND /*control*/) {}
  // WM_NOTIFY from a control; return true with the result set when handled.
  virtual bool OnNotify(const NMHDR& /*header*/, LRESULT& /*result*/) { return false; }
  virtual void OnDpiApplied() {}
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

  // A label (static or check box) drawn in this colour.
  void SetTextColorOf(HWND control, COLORREF color) { colors_[control] = color; }
  // A lowered bevel, drawn on the form itself, at a 96-DPI rectangle.
  void AddBevel(int x, int y, int width, int height) {
    bevels_.push_back(RECT{x, y, x + width, y + height});
  }

  // Derived forms call this first in their destructor, so that the window's last messages
  // still find every member alive.
  void DestroyWindowNow() {
    if (Handle()) DestroyWindow(Handle());
  }

  ControlLayout layout_;

 private:
  ScreenForms& screen_;
  std::wstring name_;
  uint64_t serial_;
  std::unordered_map<HWND, COLORREF> colors_;
  std::vector<RECT> bevels_;
};

}  // namespace qb
