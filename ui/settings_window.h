// The settings window: the main form shown with its tabs "SQL", "定型文" and "Other", each page a
// panel form hosted in FplSelect, and the buttons OK, キャンセル and ヘルプ.
#pragma once

#include <windows.h>

#include <memory>
#include <optional>
#include <vector>

#include "settings/typ_fixed.h"
#include "settings/typ_ini.h"
#include "ui/form_panel.h"
#include "ui/frm_panel_other.h"
#include "ui/frm_panel_sql.h"
#include "ui/frm_panel_teikei.h"
#include "ui/main_form_host.h"
#include "ui/screen_forms.h"
#include "ui/win/control_layout.h"
#include "ui_models/settings_window/settings_window_flow.h"

namespace qb {

class SettingsWindow : private SettingsWindowSteps {
 public:
  // ini and items: the program's settings and phrase list, which the pages show and OK stores.
  SettingsWindow(MainFormHost& host, TypIni& ini, std::vector<TypFixed>& items)
      : host_(host), ini_(ini), items_(items), FplSelect(screen_) {}
  ~SettingsWindow() override;

  // Opens the settings window (tray left click, "メインウィンドウを開く(&O)"); with a tab, on
  // that tab with the keyboard in its first control.
  void DispForm(std::optional<int> tab = std::nullopt);
  // Hides and releases the panel forms and an open Replace dialog.
  void DestroyForms() override;
  // True while the settings window is shown: hot keys and tray clicks then do nothing.
  bool IsOpen() const;
  // The main form's messages (all but WM_CREATE and WM_DESTROY), offered here first; true when
  // handled, with the message's result set.
  bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
  // Every message of the loop before it is dispatched (dialog keys); true when consumed.
  bool PreTranslateMessage(MSG& message);

  // The list the pages are known by while they exist.
  const ScreenForms& Screen() const { return screen_; }

  void TabSelectChange();
  void CmdOKClick() { ConfirmSettingsWindow(*this); }
  void CmdCancelClick() { CancelSettingsWindow(*this); }
  // The main form's WM_SYSCOMMAND: closing acts as Cancel. True when handled.
  bool WMSysCommand(WPARAM command, LRESULT& result);

 private:
  // SettingsWindowSteps
  bool CreateForms() override;
  void ShowSelectedTab() override;
  void ShowWindow() override;
  void HideWindow() override;
  void DestroyPopup() override { host_.DestroyPopup(); }
  void MakePopup() override { host_.MakePopup(); }
  void AddHotKey() override { host_.AddHotKey(); }
  void DelHotKey() override { host_.DelHotKey(); }
  void SaveSettings() override { host_.SaveSettingsFile(); }
  void LoadSettings() override { host_.LoadSettingsFile(); }
  bool AcceptEdits() override;
  bool KeepPlace() override;
  void SavePlaceQuietly() override;
  void RefuseOnOtherTab(std::string_view message);
  void PlaceWindow(SIZE size);

  void CreateWindowControls();
  SIZE OuterSize() const;
  // The DPI to lay the window out at on that monitor (fit_to_work_area.h).
  int LayoutDpi(int monitorDpi, HMONITOR monitor) const;
  void KeepInsideWorkArea();
  void ApplyDpi(int dpi, const RECT* suggested);
  // The keyboard order: the tab strip, the shown page's controls, then the buttons.
  std::vector<HWND> TabStops() const;
  void MoveFocus(bool backward);
  void SelectTab(int index);

  MainFormHost& host_;
  TypIni& ini_;
  std::vector<TypFixed>& items_;
  bool controlsMade_ = false;
  ControlLayout layout_;
  int monitorDpi_ = 96;  // the window's monitor's; layout_ may be at less
  HWND focusBeforeDeactivation_ = nullptr;
  std::optional<int> openOnTab_;
  std::optional<POINT> leftAt_;  // where the window was when it was last hidden
  HWND TabSelect = nullptr, CmdOK = nullptr, CmdCancel = nullptr, CmdHelp = nullptr;
  // Declared before the panel and the pages, which it outlives.
  ScreenForms screen_;
  TFormPanel FplSelect;
  std::unique_ptr<TFrmPanel_SQL> PanelSql;
  std::unique_ptr<TFrmPanel_Teikei> PanelTeikei;
  std::unique_ptr<TFrmPanel_Other> PanelOther;
};

}  // namespace qb
