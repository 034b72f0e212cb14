// The "SQL" page: the code profile with its values (the fields of the code that the SQL becomes),
// and the options of the formatter.
#pragma once

#include "settings/typ_ini.h"
#include "ui/form.h"
#include "ui_models/settings_window/settings_panel_data.h"

namespace qb {

class TFrmPanel_SQL : public TForm {
 public:
  // ini: the settings the page shows and stores into.
  TFrmPanel_SQL(ScreenForms& screen, TypIni& ini) : TForm(screen, L"FrmPanel_SQL"), ini_(ini) {}
  ~TFrmPanel_SQL() override { DestroyWindowNow(); }

  // Copies the settings into the controls.
  void GetDataObject();
  bool Loaded = false;

 protected:
  void CreateControls() override;
  void FormShow() override;
  void FormHide() override;
  void OnCommand(int id, int code, HWND control) override;

 private:
  TypIni& ini_;
  SqlPanelData ReadControls() const;
  // The profile list, the chosen profile and its name, then every field from the settings.
  void ShowProfiles();
  void CmbProfileChange();
  void CmdAddProfileClick();
  void CmdRenameProfileClick();
  void CmdDeleteProfileClick();
  void ShowError(const std::string& utf8Message);
  HWND Owner() const { return GetAncestor(Handle(), GA_ROOT); }

  HWND CmbProfile = nullptr, TxtProfileName = nullptr, CmbEscape = nullptr;

  HWND TxtHensuString = nullptr, TxtDainyuString = nullptr, TxtKugiriString = nullptr,
       TxtRenketsuString = nullptr, TxtLastString = nullptr, TxtIndentCnt = nullptr,
       ChkKyoseiKaigyo = nullptr, ChkFirstLineNull = nullptr, ChkPlusLastSpace = nullptr,
       ChkLastKanma = nullptr, ChkToUpper = nullptr, ChkAutoKaigyo = nullptr,
       ChkAddSpaceAS = nullptr, TxtMaxKetasuAS = nullptr;
};

}  // namespace qb
