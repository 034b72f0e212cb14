#include "ui/win/modal_dialog.h"

#include "ui/win/desktop_host.h"
#include "ui/win/error_box.h"
#include "ui/win/work_area.h"
#include "ui_models/screen/fit_to_work_area.h"

namespace qb {

namespace {

constexpr DWORD kDialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
constexpr DWORD kDialogExStyle = WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT;
// Posted at WM_INITDIALOG; it arrives after the dialog manager has shown the dialog.
constexpr UINT kShownMessage = WM_APP + 0x51;
// For a short while after it shows, the dialog takes the keyboard back from a window of another
// program that activates late (under Wine, the window that had it before the dialog).
constexpr UINT_PTR kKeyboardTimer = 0x5142;
constexpr UINT kKeyboardCheckMs = 100;
constexpr int kKeyboardChecks = 8;

// While a modal dialog is up no other window of the program can rightly be active, and the
// first moments after it shows are too early for the user to have switched to another program.
// A window that the dialog owns (its own message box) has the keyboard rightly.
bool DialogLostKeyboard(HWND dialog) {
  HWND foreground = GetForegroundWindow();
  if (foreground && IsChild(dialog, foreground)) return false;
  for (HWND w = foreground; w; w = GetWindow(w, GW_OWNER)) {
    if (w == dialog) return false;
  }
  return true;
}
// An empty template: the controls are made in code, so that they are placed in pixels.
struct EmptyDialogTemplate {
  DLGTEMPLATE header;
  WORD menu, windowClass, title;
};

}  // namespace

INT_PTR ModalDialog::ShowModal(HWND owner) {
  owner_ = owner;
  EmptyDialogTemplate tpl{};
  tpl.header.style = kDialogStyle;
  tpl.header.dwExtendedStyle = kDialogExStyle;
  INT_PTR result = DialogBoxIndirectParamW(GetModuleHandleW(nullptr), &tpl.header, owner,
                                           DialogProcedure, reinterpret_cast<LPARAM>(this));
  return result <= 0 ? IDCANCEL : result;
}

void ModalDialog::EndModal(INT_PTR result) {
  if (hwnd_) EndDialog(hwnd_, result);
}

void ModalDialog::OnCommand(int id, int, HWND) {
  if (id == IDCANCEL) EndModal(IDCANCEL);
}

bool ModalDialog::OnMessage(UINT, WPARAM, LPARAM, INT_PTR&) {
  return false;
}

int ModalDialog::AddFont(const FontSpec& description) {
  return layout_.AddFont(description);
}

HWND ModalDialog::AddControl(const wchar_t* className, const std::wstring& text, DWORD style, int x,
                             int y, int width, int height, int id, int fontIndex, DWORD exStyle) {
  return layout_.Add(hwnd_, className, text, style, x, y, width, height, id, fontIndex, exStyle);
}

SIZE ModalDialog::FrameSize(int dpi) const {
  Frame frame = DialogFrame();
  SIZE size{ScaleForDpi(frame.width96, dpi), ScaleForDpi(frame.height96, dpi)};
  if (frame.sizeIsClient) size = OuterSizeForClient(size, kDialogStyle, kDialogExStyle, false, dpi);
  return size;
}

void ModalDialog::PlaceInitially(HWND owner) {
  Frame frame = DialogFrame();
  bool onOwner = frame.placement == Placement::CenterOwner && owner && IsWindowVisible(owner);
  // Laid out at the monitor's DPI, or at less where the dialog would not fit the work area; then
  // centred and kept inside the work area.
  auto place = [&](int monitorDpi, HWND onMonitorOf) {
    ScreenRect work = WorkAreaOf(MonitorFromWindow(onMonitorOf, MONITOR_DEFAULTTOPRIMARY));
    int dpi = monitorDpi;
    for (SIZE s = FrameSize(dpi); dpi > 48 && (s.cx > work.Width() || s.cy > work.Height());
         s = FrameSize(dpi)) {
      --dpi;
    }
    if (dpi != layout_.Dpi()) layout_.ApplyDpi(dpi);
    RECT area{work.left, work.top, work.right, work.bottom};
    if (onOwner) GetWindowRect(owner, &area);
    SIZE size = FrameSize(layout_.Dpi());
    int x = area.left + (area.right - area.left - size.cx) / 2;
    int y = area.top + (area.bottom - area.top - size.cy) / 2;
    ScreenRect placed = PlaceInsideWorkArea(ScreenRect{x, y, x + size.cx, y + size.cy}, work);
    SetWindowPos(hwnd_, nullptr, placed.left, placed.top, placed.Width(), placed.Height(),
                 SWP_NOZORDER | SWP_NOACTIVATE);
  };
  int monitorDpi = layout_.Dpi();
  place(monitorDpi, owner ? owner : hwnd_);
  // Placed by the owner's monitor first; now that the dialog sits on its monitor, its DPI holds.
  int actual = DpiOf(hwnd_);
  if (actual != monitorDpi) place(actual, hwnd_);
}

INT_PTR CALLBACK ModalDialog::DialogProcedure(HWND hwnd, UINT message, WPARAM wParam,
                                              LPARAM lParam) {
  auto* self = reinterpret_cast<ModalDialog*>(GetWindowLongPtrW(hwnd, DWLP_USER));
  if (message == WM_INITDIALOG) {
    self = reinterpret_cast<ModalDialog*>(lParam);
    self->hwnd_ = hwnd;
    SetWindowLongPtrW(hwnd, DWLP_USER, lParam);
  }
  if (!self) return FALSE;
  INT_PTR result = FALSE;
  try {
    result = self->Dispatch(message, wParam, lParam);
  } catch (...) {
    ReportCurrentException(hwnd);
    // A dialog whose controls could not be made is of no use: close it as cancelled.
    if (message == WM_INITDIALOG) EndDialog(hwnd, IDCANCEL);
    result = FALSE;
  }
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrW(hwnd, DWLP_USER, 0);
    self->hwnd_ = nullptr;
    self->layout_ = ControlLayout(self->layout_.Dpi());
  }
  return result;
}

INT_PTR ModalDialog::Dispatch(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG: {
      // This dialog scales itself; the dialog manager must not scale it a second time.
      using SetBehaviorFn = BOOL(WINAPI*)(HWND, int, int);
      HMODULE user32 = GetModuleHandleW(L"user32.dll");
      auto setBehavior = reinterpret_cast<SetBehaviorFn>(
          reinterpret_cast<void*>(GetProcAddress(user32, "SetDialogDpiChangeBehavior")));
      if (setBehavior) setBehavior(hwnd_, 3 /* DDC_DISABLE_ALL */, 3);
      Frame frame = DialogFrame();
      SetWindowTextW(hwnd_, frame.caption.c_str());
      if (frame.icon) {
        SendMessageW(hwnd_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(frame.icon));
        SendMessageW(hwnd_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(frame.icon));
      }
      layout_ = ControlLayout(DpiOf(owner_ && IsWindowVisible(owner_) ? owner_ : hwnd_));
      AddFont(FormFont());
      OnInitDialog();
      PlaceInitially(owner_);
      PostMessageW(hwnd_, kShownMessage, 0, 0);
      // The dialog manager activates the dialog when it shows it, right after this.
      PrepareForeground(hwnd_, ThisDesktop());
      // FALSE: OnInitDialog has set the focus where it wants it (or the system picks the first
      // control when it has not).
      return GetFocus() && IsChild(hwnd_, GetFocus()) ? FALSE : TRUE;
    }
    case WM_DPICHANGED: {
      layout_.ApplyDpi(HIWORD(wParam));
      const RECT* suggested = reinterpret_cast<const RECT*>(lParam);
      SetWindowPos(hwnd_, nullptr, suggested->left, suggested->top,
                   suggested->right - suggested->left, suggested->bottom - suggested->top,
                   SWP_NOZORDER | SWP_NOACTIVATE);
      return TRUE;
    }
    case WM_COMMAND:
      OnCommand(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam));
      return TRUE;
    case kShownMessage:
      PrepareForeground(hwnd_, ThisDesktop());
      OnShown();
      TakeKeyboard();
      keyboardChecks_ = kKeyboardChecks;
      SetTimer(hwnd_, kKeyboardTimer, kKeyboardCheckMs, nullptr);
      return TRUE;
    case WM_TIMER:
      if (wParam != kKeyboardTimer) break;
      if (DialogLostKeyboard(hwnd_)) TakeKeyboard();
      if (--keyboardChecks_ <= 0) KillTimer(hwnd_, kKeyboardTimer);
      return TRUE;
    default:
      break;
  }
  INT_PTR result = 0;
  if (!OnMessage(message, wParam, lParam, result)) return FALSE;
  // Messages that return their result directly from a dialog procedure.
  switch (message) {
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
      return result;
    default:
      SetWindowLongPtrW(hwnd_, DWLP_MSGRESULT, result);
      return TRUE;
  }
}

void ModalDialog::TakeKeyboard() {
  TakeForeground(hwnd_, ThisDesktop());
}

}  // namespace qb
