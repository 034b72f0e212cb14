#include "ui/frm_replace.h"

#include "ui/win/control_text.h"
#include "ui/win/wide_text.h"

namespace qb {

namespace {

constexpr int kTxtSearchString = 101;
constexpr int kTxtReplaceString = 102;
constexpr int kChkKubetsu = 103;
// The default button: Enter in either edit presses it, as in the system's own dialogs.
constexpr int kCmdOK = IDOK;

}  // namespace

ModalDialog::Frame TFrmReplace::DialogFrame() const {
  return Frame{L"置換", 297, 145, false, Placement::CenterScreen, nullptr};
}

void TFrmReplace::OnInitDialog() {
  AddControl(L"STATIC", L"検索する文字", SS_LEFT, 8, 11, 74, 14, -1);
  AddControl(L"EDIT", L"", WS_TABSTOP | ES_AUTOHSCROLL, 84, 8, 197, 20, kTxtSearchString, 0,
             WS_EX_CLIENTEDGE);
  AddControl(L"STATIC", L"置換する文字", SS_LEFT, 8, 35, 74, 14, -1);
  AddControl(L"EDIT", L"", WS_TABSTOP | ES_AUTOHSCROLL, 84, 32, 197, 20, kTxtReplaceString, 0,
             WS_EX_CLIENTEDGE);
  AddControl(L"BUTTON", L"大文字と小文字を区別する", WS_TABSTOP | BS_AUTOCHECKBOX, 84, 59, 189, 25,
             kChkKubetsu);
  AddControl(L"BUTTON", L"OK", WS_TABSTOP | BS_DEFPUSHBUTTON, 40, 87, 101, 25, kCmdOK);
  AddControl(L"BUTTON", L"キャンセル", WS_TABSTOP | BS_PUSHBUTTON, 148, 87, 101, 25, IDCANCEL);
  FormShow();
}

// The values are in the controls before the dialog appears; taking the foreground waits until it
// is on the screen.
void TFrmReplace::FormShow() {
  if (!Loaded) {
    Loaded = true;
    GetDataObject();
  }
  SetFocus(Item(kTxtSearchString));
}

// The focus is not moved here again: keys typed since the dialog appeared have moved it on.
void TFrmReplace::OnShown() {
  if (activate_) activate_(Handle());
  SetForegroundWindow(Handle());
}

void TFrmReplace::GetDataObject() {
  SetWindowTextW(Item(kTxtSearchString), SjisToWide(strings_.Search).c_str());
  SetWindowTextW(Item(kTxtReplaceString), SjisToWide(strings_.Replace).c_str());
  CheckDlgButton(Handle(), kChkKubetsu, strings_.Kubetsu ? BST_CHECKED : BST_UNCHECKED);
}

void TFrmReplace::CmdOKClick() {
  strings_.Search = WideToSjis(WindowTextOf(Item(kTxtSearchString)));
  strings_.Replace = WideToSjis(WindowTextOf(Item(kTxtReplaceString)));
  strings_.Kubetsu = IsDlgButtonChecked(Handle(), kChkKubetsu) == BST_CHECKED;
  EndModal(IDOK);
}

void TFrmReplace::OnCommand(int id, int notifyCode, HWND control) {
  if (id == kCmdOK && notifyCode == BN_CLICKED) {
    CmdOKClick();
  } else if (id == IDCANCEL) {
    EndModal(IDCANCEL);
  }
  (void)control;
}

}  // namespace qb
