// Modal dialogs laid out in code, in 96-DPI pixels, scaled to the monitor with fonts per DPI.
#pragma once

#include <windows.h>

#include <string>

#include "ui/win/control_layout.h"
#include "ui/win/dpi.h"

namespace qb {

class ModalDialog {
 public:
  enum class Placement { CenterScreen, CenterOwner };
  struct Frame {
    std::wstring caption;
    int width96 = 0;
    int height96 = 0;
    bool sizeIsClient = false;  // false: the outer size including the frame
    Placement placement = Placement::CenterScreen;
    HICON icon = nullptr;  // the window icon; not owned
  };

  ModalDialog() = default;
  virtual ~ModalDialog() = default;
  ModalDialog(const ModalDialog&) = delete;
  ModalDialog& operator=(const ModalDialog&) = delete;

  // Runs the dialog's modal loop over owner (which may be hidden or empty) and returns the result
  // given to EndModal; IDCANCEL when the dialog could not be shown.
  INT_PTR ShowModal(HWND owner);
  HWND Handle() const { return hwnd_; }
  // Closes the dialog with a result; its modal loop returns it.
  void EndModal(INT_PTR result);

 protected:
  virtual Frame DialogFrame() const = 0;
  // Creates the controls (AddControl); then the dialog is placed and shown.
  virtual void OnInitDialog() = 0;
  // Once the dialog is on the screen (activation belongs here: a hidden window cannot take it).
  virtual void OnShown() {}
  // WM_COMMAND; the default ends the dialog with IDCANCEL for IDCANCEL (Esc, the close box).
  virtual void OnCommand(int id, int notifyCode, HWND control);
  // Any other message; return true when handled (result goes to DWLP_MSGRESULT).
  virtual bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR& result);

  // Adds a font in 96-DPI units; the index is for AddControl.
  int AddFont(const FontSpec& description);
  // A child control at a 96-DPI rectangle. Throws QuillboxError when it cannot be made.
  HWND AddControl(const wchar_t* className, const std::wstring& text, DWORD style, int x, int y,
                  int width, int height, int id, int fontIndex = 0, DWORD exStyle = 0);
  HWND Item(int id) const { return GetDlgItem(hwnd_, id); }
  int Dpi() const { return layout_.Dpi(); }
  HFONT Font(int index) const { return layout_.Font(index); }

 private:
  static INT_PTR CALLBACK DialogProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  INT_PTR Dispatch(UINT message, WPARAM wParam, LPARAM lParam);
  SIZE FrameSize(int dpi) const;
  // Makes the dialog the foreground window, so that the keys typed reach it.
  void TakeKeyboard();
  void PlaceInitially(HWND owner);

  HWND hwnd_ = nullptr;
  HWND owner_ = nullptr;
  int keyboardChecks_ = 0;  // checks left that the dialog still has the keyboard
  ControlLayout layout_;
};

}  // namespace qb
