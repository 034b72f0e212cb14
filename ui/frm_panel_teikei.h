// The "定型文" page: the phrase tree with its context menu, shortcuts and drag and drop, and
// the options of how a chosen phrase is delivered.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "settings/typ_fixed.h"
#include "settings/typ_ini.h"
#include "ui/form.h"
#include "ui/header_control.h"
#include "ui/tree_list.h"
#include "ui/win/forwarding_panel.h"
#include "ui/win/unique_handle.h"
#include "ui_models/phrase_editor/phrase_editor.h"

namespace qb {

class TFrmPanel_Teikei : public TForm, private PhraseEditorUi {
 public:
  // ini and items: the settings and the phrase list the page shows and stores into.
  TFrmPanel_Teikei(ScreenForms& screen, TypIni& ini, std::vector<TypFixed>& items)
      : TForm(screen, L"FrmPanel_Teikei"),
        ini_(ini),
        items_(items),
        editor_(TrlFixed.Items(), *this) {}
  ~TFrmPanel_Teikei() override { DestroyWindowNow(); }

  void GetDataObject();
  void MakeList();
  bool Loaded = false;

 protected:
  void CreateControls() override;
  void FormShow() override;
  void FormHide() override;
  void OnCommand(int id, int code, HWND control) override;
  bool OnNotify(const NMHDR& header, LRESULT& result) override;
  void OnDpiApplied() override;

 private:
  // PhraseEditorUi
  PhraseNode* Selected() override { return TrlFixed.Selected(); }
  void Select(PhraseNode* node) override { TrlFixed.Select(node); }
  std::optional<TypFixed> ShowItemDialog(const TypFixed& item) override;
  bool Confirm(const SjisString& question) override;
  void ShowError(const SjisString& message) override;

  void PmnRMenuPopup();
  bool TrlFixedKeyDown(ShortCut key);
  void ShowContextMenu(POINT screen);
  void HdcFixedSectionResize() { TrlFixed.Repaint(); }
  void FitTree();
  HWND Owner() const { return GetAncestor(Handle(), GA_ROOT); }

  TypIni& ini_;
  std::vector<TypFixed>& items_;
  ForwardingPanel PnlData;
  HeaderControl HdcFixed;
  TTreeList TrlFixed;
  PhraseEditor editor_;
  UniqueMenu PmnRMenu;
  int headerDpi_ = 96;
  HWND OptOutputKeyCode1 = nullptr, OptOutputKeyCode2 = nullptr, ChkDirectOutput = nullptr,
       ChkRestoreClipboard = nullptr;
};

}  // namespace qb
