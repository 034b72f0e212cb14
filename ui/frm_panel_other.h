// The "Other" page: comment, judgement and alignment strings, the indentation of generated code
// and the two global hot keys.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <optional>

#include "settings/file_path.h"
#include "settings/typ_ini.h"
#include "ui/form.h"
#include "ui_models/hot_keys/hot_key_list.h"
#include "ui_models/settings_window/settings_panel_data.h"

namespace qb {

class TFrmPanel_Other : public TForm {
 public:
  // ini: the settings the page shows and stores into.
  TFrmPanel_Other(ScreenForms& screen, KeyNamePort& keyNames, const FilePath& exePath, TypIni& ini)
      : TForm(screen, L"FrmPanel_Other"), ini_(ini), hotKeyList_(keyNames), exePath_(exePath) {}
  ~TFrmPanel_Other() override { DestroyWindowNow(); }

  void GetDataObject();
  void MakeList();
  bool Loaded = false;

  // The hot keys as the rows hold them now, before OK stores them.
  void EnteredHotKeys(SjisString& rightClick, SjisString& teikeiMenu) const;
  // Whether "Windows の起動時に実行する" is checked; none while the page was never shown.
  std::optional<bool> StartupWanted() const;

 protected:
  void CreateControls() override;
  void FormShow() override;
  void FormHide() override;
  void OnCommand(int id, int code, HWND control) override;
  bool OnNotify(const NMHDR& header, LRESULT& result) override;
  void OnDpiApplied() override { SizeColumns(); }
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void LsvHotKeysSelectItem(std::optional<size_t> row);
  void CmdApplyClick();
  void LsvHotKeysKeyDown(WORD key);
  void LsvHotKeysDragDrop(POINT client);
  std::optional<size_t> SelectedRow() const;
  void SelectRow(size_t row);
  // Rows, the entry control and Apply as the list model has them.
  void ShowModel();
  void SizeColumns();
  LRESULT CustomDrawHotKeys(NMLVCUSTOMDRAW& draw);

  TypIni& ini_;
  HotKeyList hotKeyList_;
  FilePath exePath_;
  bool dragging_ = false;
  HWND ChkStartup = nullptr;

  HWND TxtChangeString = nullptr, TxtCommentString = nullptr, ChkCommentBefore = nullptr,
       ChkCommentAfter = nullptr, TxtPosString1 = nullptr, TxtPosString2 = nullptr,
       TxtBeforePlusCnt = nullptr, LsvHotKeys = nullptr, HotKeys = nullptr, CmdApply = nullptr;
};

}  // namespace qb
