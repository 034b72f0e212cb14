#include "ui/frm_panel_sql.h"

#include "settings/typ_ini.h"
#include "ui/win/control_text.h"

namespace qb {

namespace {

enum : int { kIndentCntId = 100, kMaxKetasuASId };

constexpr DWORD kEdit = WS_TABSTOP | ES_AUTOHSCROLL;
constexpr DWORD kCheck = WS_TABSTOP | BS_AUTOCHECKBOX;

}  // namespace

void TFrmPanel_SQL::CreateControls() {
  HWND h = Handle();
  auto label = [&](const wchar_t* text, int x, int y, int w) {
    layout_.Add(h, L"STATIC", text, SS_LEFT | SS_NOPREFIX, x, y, w, 13);
  };
  auto edit = [&](const wchar_t* caption, int y) {
    label(caption, 20, y + 4, 84);
    return layout_.Add(h, L"EDIT", L"", kEdit, 108, y, 129, 20, 0, 0, WS_EX_CLIENTEDGE);
  };
  TxtHensuString = edit(L"変数名", 12);
  TxtDainyuString = edit(L"代入文字", 38);
  TxtKugiriString = edit(L"区切文字", 64);
  TxtRenketsuString = edit(L"連結子", 90);
  TxtLastString = edit(L"最終文字", 116);

  AddBevel(8, 148, 285, 209);
  label(L"ｲﾝﾃﾞﾝﾄ数", 20, 164, 62);
  TxtIndentCnt =
      layout_.Add(h, L"EDIT", L"", kEdit, 84, 160, 33, 20, kIndentCntId, 0, WS_EX_CLIENTEDGE);
  label(L"個", 121, 164, 16);
  ChkKyoseiKaigyo = layout_.Add(h, L"BUTTON", L"強制改行モード", kCheck, 172, 158, 116, 17);
  ChkFirstLineNull =
      layout_.Add(h, L"BUTTON", L"最初の行は空行をセットする", kCheck, 20, 184, 268, 17);
  ChkPlusLastSpace =
      layout_.Add(h, L"BUTTON", L"改行の前に空白が無ければ挿入", kCheck, 20, 208, 268, 17);
  ChkLastKanma = layout_.Add(h, L"BUTTON", L"最後の『；』は省く", kCheck, 20, 232, 268, 17);
  ChkToUpper = layout_.Add(h, L"BUTTON", L"予約語は大文字に変換", kCheck, 20, 256, 268, 17);
  ChkAutoKaigyo = layout_.Add(h, L"BUTTON", L"(SELECT 以降を自動判断", kCheck, 20, 280, 268, 17);
  ChkAddSpaceAS = layout_.Add(h, L"BUTTON", L"『SELECT～FROM』 内の『AS』ﾌｨｰﾙﾄﾞの最適化", kCheck,
                              20, 304, 268, 17);
  label(L"最大有効ﾌｨｰﾙﾄﾞ桁数", 40, 330, 128);
  TxtMaxKetasuAS =
      layout_.Add(h, L"EDIT", L"", kEdit, 172, 326, 33, 20, kMaxKetasuASId, 0, WS_EX_CLIENTEDGE);
  label(L"桁", 209, 330, 16);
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
  SqlPanelData d = SqlPanelFromIni(Ini);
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
  return d;
}

void TFrmPanel_SQL::FormHide() {
  SqlPanelToIni(ReadControls(), Ini);
}

void TFrmPanel_SQL::OnCommand(int id, int code, HWND control) {
  if ((id == kIndentCntId || id == kMaxKetasuASId) && code == EN_SETFOCUS)
    CloseInputMethod(control);
}

}  // namespace qb
