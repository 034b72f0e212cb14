// The "SQL" page: the options of the SQL conversions and of the formatter.
#pragma once

#include "settings/settings_panel_data.h"
#include "ui/form.h"

namespace qb {

class TFrmPanel_SQL : public TForm {
 public:
  TFrmPanel_SQL() : TForm(L"FrmPanel_SQL") {}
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
  SqlPanelData ReadControls() const;

  HWND TxtHensuString = nullptr, TxtDainyuString = nullptr, TxtKugiriString = nullptr,
       TxtRenketsuString = nullptr, TxtLastString = nullptr, TxtIndentCnt = nullptr,
       ChkKyoseiKaigyo = nullptr, ChkFirstLineNull = nullptr, ChkPlusLastSpace = nullptr,
       ChkLastKanma = nullptr, ChkToUpper = nullptr, ChkAutoKaigyo = nullptr,
       ChkAddSpaceAS = nullptr, TxtMaxKetasuAS = nullptr;
};

}  // namespace qb
