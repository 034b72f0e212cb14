#include "ui/frm_panel_sql.h"

#include "settings/profile_choice.h"
#include "settings/typ_ini.h"
#include "ui/win/control_text.h"
#include "ui/win/wide_text.h"

namespace qb {

namespace {

enum : int {
  kIndentCntId = 100,
  kMaxKetasuASId,
  kProfileId,
  kAddProfileId,
  kRenameProfileId,
  kDeleteProfileId
};

// In the order of EscapeStyle.
constexpr const wchar_t* kEscapeCaptions[] = {L"なし", L"区切文字を重ねる (VB, Pascal)",
                                              L"\\ を前に付ける (C 系)"};
constexpr DWORD kDropDownList = WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST;

constexpr DWORD kEdit = WS_TABSTOP | ES_AUTOHSCROLL;
constexpr DWORD kCheck = WS_TABSTOP | BS_AUTOCHECKBOX;

}  // namespace

void TFrmPanel_SQL::CreateControls() {
  HWND h = Handle();
  auto label = [&](const wchar_t* text, int x, int y, int w) {
    layout_.Add(h, L"STATIC", text, SS_LEFT | SS_NOPREFIX, x, y, w, 13);
  };
  // Two columns of fields. The variable name comes first in the tab order, as it always has.
  auto edit = [&](const wchar_t* caption, int column, int y) {
    int x = column == 0 ? 12 : 158;
    label(caption, x, y + 4, column == 0 ? 50 : 54);
    return layout_.Add(h, L"EDIT", L"", kEdit, column == 0 ? 64 : 214, y, column == 0 ? 84 : 76, 20,
                       0, 0, WS_EX_CLIENTEDGE);
  };
  TxtHensuString = edit(L"変数名", 0, 62);
  TxtDainyuString = edit(L"代入文字", 1, 62);
  TxtKugiriString = edit(L"区切文字", 0, 88);
  TxtRenketsuString = edit(L"連結子", 1, 88);
  TxtLastString = edit(L"最終文字", 0, 114);
  label(L"ｴｽｹｰﾌﾟ", 158, 118, 54);
  CmbEscape = layout_.Add(h, L"COMBOBOX", L"", kDropDownList, 214, 114, 76, 120);
  for (const wchar_t* caption : kEscapeCaptions) {
    SendMessageW(CmbEscape, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(caption));
  }
  SendMessageW(CmbEscape, CB_SETDROPPEDWIDTH, layout_.Scale(190), 0);

  label(L"コード形式", 12, 12, 60);
  CmbProfile = layout_.Add(h, L"COMBOBOX", L"", kDropDownList, 76, 8, 214, 240, kProfileId);
  label(L"名前", 12, 38, 40);
  TxtProfileName = layout_.Add(h, L"EDIT", L"", kEdit, 76, 34, 80, 20, 0, 0, WS_EX_CLIENTEDGE);
  layout_.Add(h, L"BUTTON", L"追加", WS_TABSTOP | BS_PUSHBUTTON, 160, 33, 40, 22, kAddProfileId);
  layout_.Add(h, L"BUTTON", L"名前変更", WS_TABSTOP | BS_PUSHBUTTON, 202, 33, 54, 22,
              kRenameProfileId);
  layout_.Add(h, L"BUTTON", L"削除", WS_TABSTOP | BS_PUSHBUTTON, 258, 33, 32, 22, kDeleteProfileId);

  AddBevel(8, 144, 285, 209);
  label(L"ｲﾝﾃﾞﾝﾄ数", 20, 160, 62);
  TxtIndentCnt =
      layout_.Add(h, L"EDIT", L"", kEdit, 84, 156, 33, 20, kIndentCntId, 0, WS_EX_CLIENTEDGE);
  label(L"個", 121, 160, 16);
  ChkKyoseiKaigyo = layout_.Add(h, L"BUTTON", L"強制改行モード", kCheck, 172, 154, 116, 17);
  ChkFirstLineNull =
      layout_.Add(h, L"BUTTON", L"最初の行は空行をセットする", kCheck, 20, 180, 268, 17);
  ChkPlusLastSpace =
      layout_.Add(h, L"BUTTON", L"改行の前に空白が無ければ挿入", kCheck, 20, 204, 268, 17);
  ChkLastKanma = layout_.Add(h, L"BUTTON", L"最後の『；』は省く", kCheck, 20, 228, 268, 17);
  ChkToUpper = layout_.Add(h, L"BUTTON", L"予約語は大文字に変換", kCheck, 20, 252, 268, 17);
  ChkAutoKaigyo = layout_.Add(h, L"BUTTON", L"(SELECT 以降を自動判断", kCheck, 20, 276, 268, 17);
  ChkAddSpaceAS = layout_.Add(h, L"BUTTON", L"『SELECT～FROM』 内の『AS』ﾌｨｰﾙﾄﾞの最適化", kCheck,
                              20, 300, 268, 17);
  label(L"最大有効ﾌｨｰﾙﾄﾞ桁数", 40, 326, 128);
  TxtMaxKetasuAS =
      layout_.Add(h, L"EDIT", L"", kEdit, 172, 322, 33, 20, kMaxKetasuASId, 0, WS_EX_CLIENTEDGE);
  label(L"桁", 209, 326, 16);
  // The limits bind typing only; a longer value from the file is shown whole.
  SendMessageW(TxtIndentCnt, EM_LIMITTEXT, 2, 0);
  SendMessageW(TxtMaxKetasuAS, EM_LIMITTEXT, 3, 0);
}

void TFrmPanel_SQL::FormShow() {
  if (Loaded) return;
  Loaded = true;
  GetDataObject();
}

void TFrmPanel_SQL::GetDataObject() {
  ShowProfiles();
}

void TFrmPanel_SQL::ShowProfiles() {
  SendMessageW(CmbProfile, CB_RESETCONTENT, 0, 0);
  for (size_t i = 0; i < ini_.Profiles.size(); ++i) {
    const SjisString& name = ini_.Profiles[i].Name;
    SendMessageW(CmbProfile, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(SjisToWide(name).c_str()));
    if (FindProfile({ini_.Profiles[i]}, ini_.Profile)) {
      SendMessageW(CmbProfile, CB_SETCURSEL, i, 0);
    }
  }
  SetWindowSjis(TxtProfileName, ini_.Profile);
  SqlPanelData d = SqlPanelFromIni(ini_);
  SendMessageW(CmbEscape, CB_SETCURSEL, static_cast<WPARAM>(d.Escape), 0);
  SetWindowSjis(TxtHensuString, d.HensuString);
  SetWindowSjis(TxtDainyuString, d.DainyuString);
  SetWindowSjis(TxtKugiriString, d.KugiriString);
  SetWindowSjis(TxtRenketsuString, d.RenketsuString);
  SetWindowSjis(TxtLastString, d.LastString);
  SetWindowSjis(TxtIndentCnt, d.IndentCnt);
  SetChecked(ChkKyoseiKaigyo, d.KyoseiKaigyo);
  SetChecked(ChkFirstLineNull, d.FirstLineNull);
  SetChecked(ChkPlusLastSpace, d.PlusLastSpace);
  SetChecked(ChkLastKanma, d.LastKanma);
  SetChecked(ChkToUpper, d.ToUpper);
  SetChecked(ChkAutoKaigyo, d.AutoKaigyo);
  SetChecked(ChkAddSpaceAS, d.AddSpaceAS);
  SetWindowSjis(TxtMaxKetasuAS, d.MaxKetasuAS);
}

SqlPanelData TFrmPanel_SQL::ReadControls() const {
  SqlPanelData d;
  d.HensuString = WindowSjisOf(TxtHensuString);
  d.DainyuString = WindowSjisOf(TxtDainyuString);
  d.KugiriString = WindowSjisOf(TxtKugiriString);
  d.RenketsuString = WindowSjisOf(TxtRenketsuString);
  d.LastString = WindowSjisOf(TxtLastString);
  d.IndentCnt = WindowSjisOf(TxtIndentCnt);
  d.KyoseiKaigyo = IsChecked(ChkKyoseiKaigyo);
  d.FirstLineNull = IsChecked(ChkFirstLineNull);
  d.PlusLastSpace = IsChecked(ChkPlusLastSpace);
  d.LastKanma = IsChecked(ChkLastKanma);
  d.ToUpper = IsChecked(ChkToUpper);
  d.AutoKaigyo = IsChecked(ChkAutoKaigyo);
  d.AddSpaceAS = IsChecked(ChkAddSpaceAS);
  d.MaxKetasuAS = WindowSjisOf(TxtMaxKetasuAS);
  LRESULT escape = SendMessageW(CmbEscape, CB_GETCURSEL, 0, 0);
  d.Escape = escape >= 0 && escape < static_cast<LRESULT>(std::size(kEscapeCaptions))
                 ? static_cast<EscapeStyle>(escape)
                 : ini_.Escape;
  return d;
}

void TFrmPanel_SQL::FormHide() {
  SqlPanelToIni(ReadControls(), ini_);
}

// Each profile command first keeps what the fields show in the profile they belong to.
void TFrmPanel_SQL::CmbProfileChange() {
  LRESULT index = SendMessageW(CmbProfile, CB_GETCURSEL, 0, 0);
  if (index < 0 || static_cast<size_t>(index) >= ini_.Profiles.size()) return;
  SqlPanelToIni(ReadControls(), ini_);
  SelectProfile(ini_, SjisString(ini_.Profiles[static_cast<size_t>(index)].Name));
  ShowProfiles();
}

void TFrmPanel_SQL::CmdAddProfileClick() {
  SqlPanelToIni(ReadControls(), ini_);
  if (auto refusal = AddProfile(ini_, WindowSjisOf(TxtProfileName))) return ShowError(*refusal);
  ShowProfiles();
}

void TFrmPanel_SQL::CmdRenameProfileClick() {
  SqlPanelToIni(ReadControls(), ini_);
  if (auto refusal = RenameProfile(ini_, WindowSjisOf(TxtProfileName))) return ShowError(*refusal);
  ShowProfiles();
}

void TFrmPanel_SQL::CmdDeleteProfileClick() {
  std::wstring question = L"コード形式「" + SjisToWide(ini_.Profile) + L"」を削除しますか？";
  if (MessageBoxW(Owner(), question.c_str(), L"Quillbox", MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
    return;
  SqlPanelToIni(ReadControls(), ini_);
  if (auto refusal = DeleteProfile(ini_)) return ShowError(*refusal);
  ShowProfiles();
}

void TFrmPanel_SQL::ShowError(const std::string& utf8Message) {
  MessageBoxW(Owner(), Utf8ToWide(utf8Message).c_str(), L"Quillbox", MB_OK | MB_ICONERROR);
}

void TFrmPanel_SQL::OnCommand(int id, int code, HWND control) {
  if ((id == kIndentCntId || id == kMaxKetasuASId) && code == EN_SETFOCUS)
    CloseInputMethod(control);
  if (id == kProfileId && code == CBN_SELCHANGE) CmbProfileChange();
  if (code != BN_CLICKED) return;
  if (id == kAddProfileId) CmdAddProfileClick();
  if (id == kRenameProfileId) CmdRenameProfileClick();
  if (id == kDeleteProfileId) CmdDeleteProfileClick();
}

}  // namespace qb
