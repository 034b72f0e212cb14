// The "定型文" page: the phrase tree with its context menu, shortcuts and drag and drop, and
// the options of how a chosen phrase is delivered.
#pragma once

#include <memory>

#include "phrases/phrase_editor.h"
#include "ui/form.h"
#include "ui/header_control.h"
#include "ui/tree_list.h"
#include "ui/win/forwarding_panel.h"
#include "ui/win/unique_handle.h"

namespace qb {

class TFrmPanel_Teikei : public TForm, private PhraseEditorUi {
 public:
  TFrmPanel_Teikei() : TForm(L"FrmPanel_Teikei"), editor_(TrlFixed.Items(), *this) {}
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
  bool ShowItemDialog() override;
  bool Confirm(const SjisString& question) override;
  void ShowError(const SjisString& message) override;

  void PmnRMenuPopup();
  bool TrlFixedKeyDown(ShortCut key);
  void ShowContextMenu(POINT screen);
  void HdcFixedSectionResize() { TrlFixed.Repaint(); }
  void FitTree();
  HWND Owner() const { return GetAncestor(Handle(), GA_ROOT); }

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
