#include "ui/settings_window.h"

#include <commctrl.h>

#include <cstdint>

#include "settings/typ_ini.h"
#include "ui/win/control_text.h"
#include "ui/win/dpi.h"
#include "ui/win/error_box.h"
#include "ui/win/startup_registry.h"
#include "ui/win/work_area.h"
#include "ui_models/screen/fit_to_work_area.h"
#include "ui_models/settings_window/window_placement.h"

namespace qb {

namespace {

// OK is not IDOK: there is no default button, and Enter, which the dialog keys turn into IDOK,
// must not close the window. Cancel is IDCANCEL, so that Esc presses it.
enum : int { kTabId = 200, kOkId, kHelpId };

// The client area the layout needs; the frame around it comes from the system, so that nothing
// is cut off where captions and menus are taller.
constexpr int kClientWidth96 = 327;
constexpr int kClientHeight96 = 442;
constexpr int kPageWidth96 = 311, kPageHeight96 = 413;

}  // namespace

SettingsWindow::~SettingsWindow() {
  PanelSql.reset();
  PanelTeikei.reset();
  PanelOther.reset();
}

bool SettingsWindow::IsOpen() const {
  return IsWindowVisible(host_.Handle()) != FALSE;
}

void SettingsWindow::DispForm(std::optional<int> tab) {
  if (IsOpen()) return;
  openOnTab_ = tab;
  OpenSettingsWindow(*this);
  openOnTab_.reset();
}

void SettingsWindow::CreateWindowControls() {
  if (controlsMade_) return;
  INITCOMMONCONTROLSEX icc{
      sizeof icc, ICC_TAB_CLASSES | ICC_LISTVIEW_CLASSES | ICC_TREEVIEW_CLASSES | ICC_HOTKEY_CLASS};
  InitCommonControlsEx(&icc);
  HWND h = host_.Handle();
  monitorDpi_ = DpiOf(h);
  layout_ = ControlLayout(LayoutDpi(monitorDpi_, MonitorFromWindow(h, MONITOR_DEFAULTTONEAREST)));
  layout_.AddFont(FormFont());
  // The page panel goes first, so that it lies above the tab control it stands in.
  FplSelect.Create(h, layout_.Scale(RECT{8, 24, 8 + 305, 24 + 381}));
  layout_.Adopt(FplSelect.Handle(), 8, 24, 305, 381);
  TabSelect = layout_.Add(h, WC_TABCONTROLW, L"",
                          WS_TABSTOP | WS_CLIPSIBLINGS | TCS_MULTILINE | TCS_HOTTRACK, 4, 0, 317,
                          409, kTabId);
  const wchar_t* tabs[] = {L"SQL", L"定型文", L"Other"};
  for (int i = 0; i < 3; ++i) {
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = const_cast<wchar_t*>(tabs[i]);
    SendMessageW(TabSelect, TCM_INSERTITEMW, i, reinterpret_cast<LPARAM>(&item));
  }
  SendMessageW(TabSelect, TCM_SETCURSEL, 0, 0);
  CmdOK = layout_.Add(h, L"BUTTON", L"OK", WS_TABSTOP | BS_PUSHBUTTON, 4, 412, 101, 25, kOkId);
  CmdCancel = layout_.Add(h, L"BUTTON", L"キャンセル", WS_TABSTOP | BS_PUSHBUTTON, 112, 412, 101,
                          25, IDCANCEL);
  CmdHelp =
      layout_.Add(h, L"BUTTON", L"ヘルプ", WS_TABSTOP | BS_PUSHBUTTON, 220, 412, 101, 25, kHelpId);
  controlsMade_ = true;
}

// The pages are made as hidden children of the page panel, not as top-level windows: Wine
// turns a top-level window into a child slowly and keeps a task-bar entry for it.
bool SettingsWindow::CreateForms() {
  try {
    CreateWindowControls();
    int dpi = layout_.Dpi();
    if (!PanelSql) {
      auto form = std::make_unique<TFrmPanel_SQL>(screen_, ini_);
      form->Create(L"FrmPanel_SQL", kPageWidth96, kPageHeight96, dpi, FplSelect.Handle());
      PanelSql = std::move(form);
    }
    if (!PanelTeikei) {
      auto form = std::make_unique<TFrmPanel_Teikei>(screen_, ini_, items_);
      form->Create(L"FrmPanel_Teikei", kPageWidth96, kPageHeight96, dpi, FplSelect.Handle());
      PanelTeikei = std::move(form);
    }
    if (!PanelOther) {
      auto form =
          std::make_unique<TFrmPanel_Other>(screen_, host_.KeyNames(), host_.ExeFile(), ini_);
      form->Create(L"FrmPanel_Other", kPageWidth96, kPageHeight96, dpi, FplSelect.Handle());
      PanelOther = std::move(form);
    }
    return true;
  } catch (...) {
    // The window stays closed; what was made is released, and nothing is said.
    DestroyForms();
    return false;
  }
}

void SettingsWindow::DestroyForms() {
  // Hiding a shown page stores its values; a page never shown stores nothing.
  for (TForm* form : {static_cast<TForm*>(PanelSql.get()), static_cast<TForm*>(PanelTeikei.get()),
                      static_cast<TForm*>(PanelOther.get())}) {
    if (form) form->Hide();
  }
  PanelSql.reset();
  PanelTeikei.reset();
  PanelOther.reset();
  host_.ReleaseReplaceForm();
}

void SettingsWindow::ShowSelectedTab() {
  if (openOnTab_) SendMessageW(TabSelect, TCM_SETCURSEL, *openOnTab_, 0);
  if (SendMessageW(TabSelect, TCM_GETCURSEL, 0, 0) < 0)
    SendMessageW(TabSelect, TCM_SETCURSEL, 0, 0);
  TabSelectChange();
}

void SettingsWindow::TabSelectChange() {
  TForm* form = nullptr;
  switch (SendMessageW(TabSelect, TCM_GETCURSEL, 0, 0)) {
    case 0:
      form = PanelSql.get();
      break;
    case 1:
      form = PanelTeikei.get();
      break;
    case 2:
      form = PanelOther.get();
      break;
    default:
      return;
  }
  HWND focus = GetFocus();
  bool focusInPage = focus && IsChild(FplSelect.Handle(), focus);
  FplSelect.SetForm(form);
  // The page that had the focus is hidden now: the tab strip takes it, as a user expects
  // after Ctrl+Tab.
  if (focusInPage && !IsWindowVisible(focus)) SetFocus(TabSelect);
}

void SettingsWindow::SelectTab(int index) {
  SendMessageW(TabSelect, TCM_SETCURSEL, index, 0);
  TabSelectChange();
}

SIZE SettingsWindow::OuterSize() const {
  HWND h = host_.Handle();
  return OuterSizeForClient(SIZE{layout_.Scale(kClientWidth96), layout_.Scale(kClientHeight96)},
                            static_cast<DWORD>(GetWindowLongPtrW(h, GWL_STYLE)),
                            static_cast<DWORD>(GetWindowLongPtrW(h, GWL_EXSTYLE)),
                            GetMenu(h) != nullptr, monitorDpi_);
}

int SettingsWindow::LayoutDpi(int monitorDpi, HMONITOR monitor) const {
  HWND h = host_.Handle();
  SIZE frame = OuterSizeForClient(SIZE{0, 0}, static_cast<DWORD>(GetWindowLongPtrW(h, GWL_STYLE)),
                                  static_cast<DWORD>(GetWindowLongPtrW(h, GWL_EXSTYLE)),
                                  GetMenu(h) != nullptr, monitorDpi);
  return LayoutDpiToFit(monitorDpi, kClientWidth96, kClientHeight96, frame.cx, frame.cy,
                        WorkAreaOf(monitor));
}

void SettingsWindow::KeepInsideWorkArea() {
  HWND h = host_.Handle();
  RECT r{};
  GetWindowRect(h, &r);
  ScreenRect placed = PlaceInsideWorkArea(
      ToScreenRect(r), WorkAreaOf(MonitorFromRect(&r, MONITOR_DEFAULTTONEAREST)));
  if (placed == ToScreenRect(r)) return;
  SetWindowPos(h, nullptr, placed.left, placed.top, placed.Width(), placed.Height(),
               SWP_NOZORDER | SWP_NOACTIVATE);
}

void SettingsWindow::ShowWindow() {
  HWND h = host_.Handle();
  // The monitor or its work area may have changed since the window was last open.
  int monitorDpi = DpiOf(h);
  if (monitorDpi != monitorDpi_ ||
      LayoutDpi(monitorDpi, MonitorFromWindow(h, MONITOR_DEFAULTTONEAREST)) != layout_.Dpi()) {
    ApplyDpi(monitorDpi, nullptr);
  }
  // Where the user left it (or centred at first), then cut to the work area if it must be.
  PlaceWindow(OuterSize());
  KeepInsideWorkArea();
  ::ShowWindow(h, SW_SHOW);
  SetForegroundWindow(h);
  SetFocus(TabSelect);
  if (openOnTab_) MoveFocus(false);
}

// The first time centred on the monitor with the pointer, then where the user left it (kept
// in the settings file), always inside a monitor's work area.
void SettingsWindow::PlaceWindow(SIZE size) {
  std::vector<ScreenRect> areas = AllWorkAreas();
  std::optional<ScreenPoint> saved;
  if (leftAt_) {
    saved = ScreenPoint{leftAt_->x, leftAt_->y};
  } else if (ini_.FormLeft && ini_.FormTop) {
    saved = ScreenPoint{*ini_.FormLeft, *ini_.FormTop};
  }
  POINT pointer{};
  GetCursorPos(&pointer);
  ScreenPoint at =
      SettingsWindowOrigin(saved, size.cx, size.cy, areas, ScreenPoint{pointer.x, pointer.y});
  SetWindowPos(host_.Handle(), nullptr, at.x, at.y, size.cx, size.cy,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

void SettingsWindow::HideWindow() {
  focusBeforeDeactivation_ = nullptr;
  RECT r{};
  // A minimised window has no place of its own worth keeping.
  if (IsOpen() && !IsIconic(host_.Handle()) && GetWindowRect(host_.Handle(), &r))
    leftAt_ = POINT{r.left, r.top};
  ::ShowWindow(host_.Handle(), SW_HIDE);
}

bool SettingsWindow::KeepPlace() {
  if (!leftAt_) return false;
  std::optional<int32_t> left = leftAt_->x, top = leftAt_->y;
  bool changed = ini_.FormLeft != left || ini_.FormTop != top;
  ini_.FormLeft = left;
  ini_.FormTop = top;
  return changed;
}

void SettingsWindow::SavePlaceQuietly() {
  try {
    host_.SaveSettingsFile();
  } catch (...) {
    // A read-only settings file: the place lives on in memory until the next save.
  }
}

void SettingsWindow::RefuseOnOtherTab(std::string_view message) {
  SelectTab(2);
  ShowMessageBox(host_.Handle(), message, MB_ICONWARNING);
}

bool SettingsWindow::AcceptEdits() {
  SjisString rightClick = ini_.RightClick, teikeiMenu = ini_.TeikeiMenu;
  if (PanelOther) PanelOther->EnteredHotKeys(rightClick, teikeiMenu);
  std::string problem = host_.HotKeysProblem(rightClick, teikeiMenu);
  if (!problem.empty()) {
    RefuseOnOtherTab(problem);
    return false;
  }
  std::optional<bool> startup = PanelOther ? PanelOther->StartupWanted() : std::nullopt;
  if (startup && *startup != StartupEntryRegistered(host_.ExeFile())) {
    try {
      SetStartupEntry(host_.ExeFile(), *startup);
    } catch (const std::exception& e) {
      RefuseOnOtherTab(e.what());
      return false;
    }
  }
  return true;
}

void SettingsWindow::ApplyDpi(int dpi, const RECT* suggested) {
  if (!controlsMade_) return;
  HWND h = host_.Handle();
  monitorDpi_ = dpi;
  // Laid out smaller than the monitor's DPI when the window would not fit its work area.
  int layoutDpi = LayoutDpi(dpi, suggested ? MonitorFromRect(suggested, MONITOR_DEFAULTTONEAREST)
                                           : MonitorFromWindow(h, MONITOR_DEFAULTTONEAREST));
  layout_.ApplyDpi(layoutDpi);
  for (TForm* form : {static_cast<TForm*>(PanelSql.get()), static_cast<TForm*>(PanelTeikei.get()),
                      static_cast<TForm*>(PanelOther.get())}) {
    if (form) form->ApplyDpi(layoutDpi);
  }
  SIZE size = OuterSize();
  if (suggested) {
    SetWindowPos(h, nullptr, suggested->left, suggested->top, size.cx, size.cy,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  } else {
    SetWindowPos(h, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  KeepInsideWorkArea();
}

bool SettingsWindow::WMSysCommand(WPARAM command, LRESULT& result) {
  // The close box, the system menu's close and Alt+F4: Cancel; the window is not destroyed.
  // The low four bits are the system's own, so they are masked off.
  if ((command & 0xFFF0) != SC_CLOSE) return false;
  result = 0;
  if (IsOpen()) CmdCancelClick();
  return true;
}

bool SettingsWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  switch (message) {
    case WM_SYSCOMMAND:
      return WMSysCommand(wParam, result);
    case WM_CLOSE:
      if (!IsOpen()) return false;
      CmdCancelClick();
      result = 0;
      return true;
    case WM_COMMAND:
      if (!controlsMade_) return false;
      switch (LOWORD(wParam)) {
        case kOkId:
          if (HIWORD(wParam) == BN_CLICKED && IsOpen()) CmdOKClick();
          break;
        case IDCANCEL:
          if (IsOpen()) CmdCancelClick();
          break;
        case kHelpId:
          host_.Help1Click();
          break;
        case IDOK:  // Enter: no default button
          break;
        default:
          return false;
      }
      result = 0;
      return true;
    case WM_NOTIFY: {
      const auto& header = *reinterpret_cast<const NMHDR*>(lParam);
      if (!controlsMade_ || header.hwndFrom != TabSelect) return false;
      if (header.code == TCN_SELCHANGE) TabSelectChange();
      result = 0;
      return true;
    }
    case WM_ACTIVATE:
      // The window keeps the control that had the focus when another window (a dialog, a
      // message box) took the activation, and gives it the focus back.
      if (!controlsMade_ || !IsOpen()) return false;
      if (LOWORD(wParam) == WA_INACTIVE) {
        HWND focus = GetFocus();
        if (focus && IsChild(host_.Handle(), focus)) focusBeforeDeactivation_ = focus;
        return false;
      }
      if (focusBeforeDeactivation_ && IsWindow(focusBeforeDeactivation_) &&
          IsChild(host_.Handle(), focusBeforeDeactivation_) &&
          IsWindowVisible(focusBeforeDeactivation_)) {
        SetFocus(focusBeforeDeactivation_);
        result = 0;
        return true;
      }
      return false;
    case WM_DPICHANGED:
      ApplyDpi(HIWORD(wParam), reinterpret_cast<const RECT*>(lParam));
      result = 0;
      return true;
  }
  return false;
}

std::vector<HWND> SettingsWindow::TabStops() const {
  std::vector<HWND> stops{TabSelect};
  if (TForm* form = FplSelect.HostedForm()) {
    constexpr size_t kNone = SIZE_MAX;
    size_t radioStop = kNone;  // the stop standing for the current radio group
    for (HWND c = GetWindow(form->Handle(), GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
      if (!IsWindowVisible(c) || !IsWindowEnabled(c)) continue;
      LONG_PTR style = GetWindowLongPtrW(c, GWL_STYLE);
      if (GetWindowLongPtrW(c, GWL_EXSTYLE) & WS_EX_CONTROLPARENT) {
        // A container (the phrase tree's frame) gives its own controls.
        for (HWND g = GetWindow(c, GW_CHILD); g; g = GetWindow(g, GW_HWNDNEXT)) {
          if (IsWindowVisible(g) && IsWindowEnabled(g) &&
              (GetWindowLongPtrW(g, GWL_STYLE) & WS_TABSTOP))
            stops.push_back(g);
        }
        radioStop = kNone;
        continue;
      }
      if (SendMessageW(c, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) {
        // One stop per group: its checked button, else its first.
        if ((style & WS_GROUP) || radioStop == kNone) {
          radioStop = stops.size();
          stops.push_back(c);
        } else if (IsChecked(c)) {
          stops[radioStop] = c;
        }
        continue;
      }
      radioStop = kNone;
      if (style & WS_TABSTOP) stops.push_back(c);
    }
  }
  stops.insert(stops.end(), {CmdOK, CmdCancel, CmdHelp});
  return stops;
}

void SettingsWindow::MoveFocus(bool backward) {
  std::vector<HWND> stops = TabStops();
  HWND focus = GetFocus();
  size_t at = stops.size();
  for (size_t i = 0; i < stops.size(); ++i) {
    if (stops[i] == focus || IsChild(stops[i], focus)) at = i;
  }
  // A radio button of a group stands for its group.
  if (at == stops.size() && focus) {
    for (size_t i = 0; i < stops.size(); ++i) {
      if (GetParent(stops[i]) == GetParent(focus) &&
          (SendMessageW(focus, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) &&
          (SendMessageW(stops[i], WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON))
        at = i;
    }
  }
  size_t n = stops.size();
  size_t next = at == n ? 0 : backward ? (at + n - 1) % n : (at + 1) % n;
  HWND target = stops[next];
  SetFocus(target);
  if (SendMessageW(target, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL)
    SendMessageW(target, EM_SETSEL, 0, -1);
}

bool SettingsWindow::PreTranslateMessage(MSG& message) {
  HWND h = host_.Handle();
  if (!controlsMade_ || !IsOpen() || (message.hwnd != h && !IsChild(h, message.hwnd))) return false;
  if (message.message == WM_KEYDOWN && message.wParam == VK_TAB) {
    bool ctrl = GetKeyState(VK_CONTROL) < 0, shift = GetKeyState(VK_SHIFT) < 0;
    if (ctrl) {
      // Ctrl+Tab and Ctrl+Shift+Tab turn the pages, as in the system's property sheets.
      int count = static_cast<int>(SendMessageW(TabSelect, TCM_GETITEMCOUNT, 0, 0));
      int current = static_cast<int>(SendMessageW(TabSelect, TCM_GETCURSEL, 0, 0));
      SelectTab(((current < 0 ? 0 : current) + (shift ? count - 1 : 1)) % count);
      return true;
    }
    LRESULT code = SendMessageW(message.hwnd, WM_GETDLGCODE, message.wParam,
                                reinterpret_cast<LPARAM>(&message));
    if (!(code & (DLGC_WANTTAB | DLGC_WANTALLKEYS))) {
      MoveFocus(shift);
      return true;
    }
  }
  return IsDialogMessageW(h, &message) != FALSE;
}

}  // namespace qb
