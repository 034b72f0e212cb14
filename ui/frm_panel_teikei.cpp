#include "ui/frm_panel_teikei.h"

#include <algorithm>
#include <iterator>

#include "settings/typ_fixed.h"
#include "settings/typ_ini.h"
#include "ui/frm_fixed.h"
#include "ui/win/control_text.h"
#include "ui/win/error_box.h"
#include "ui/win/wide_text.h"

namespace qb {

namespace {

enum : int { kHeaderId = 100, kTreeId, kDirectOutputId };
constexpr COLORREF kNavy = RGB(0, 0, 128);

struct MenuEntry {
  PhraseCommand command;
  const wchar_t* caption;  // with the shortcut the tree answers to
};
constexpr MenuEntry kMenu[] = {
    {PhraseCommand::Edit, L"修正"},
    {PhraseCommand::AddBefore, L"前に挿入\tIns"},
    {PhraseCommand::AddAfter, L"後に追加\tShift+Ins"},
    {PhraseCommand::AddChild, L"子を作成\tCtrl+Ins"},
    {PhraseCommand::Copy, L"コピー\tCtrl+Alt+C"},
    {PhraseCommand::Delete, L"削除\tDel"},
    {PhraseCommand::AllExpand, L"全ノード展開"},
    {PhraseCommand::AllCollapse, L"全ノード縮小"},
};
// Separators after these items.
bool SeparatorAfter(PhraseCommand c) {
  return c == PhraseCommand::Edit || c == PhraseCommand::AddChild || c == PhraseCommand::Delete;
}
constexpr UINT kMenuBase = 1000;
UINT MenuId(PhraseCommand c) {
  return kMenuBase + static_cast<UINT>(c);
}

}  // namespace

void TFrmPanel_Teikei::CreateControls() {
  HWND h = Handle();
  PnlData.Create(h, RECT{0, 0, 1, 1}, WS_BORDER);
  layout_.Adopt(PnlData.Handle(), 0, 0, 301, 323);
  RECT client;
  GetClientRect(PnlData.Handle(), &client);
  HdcFixed.Create(PnlData.Handle(), RECT{0, 0, layout_.Scale(297), layout_.Scale(17)}, kHeaderId);
  layout_.Adopt(HdcFixed.Handle(), 0, 0, 297, 17, 0);
  HdcFixed.AddSection(L"タイトル", layout_.Scale(297));
  headerDpi_ = layout_.Dpi();
  TrlFixed.Create(PnlData.Handle(), RECT{0, 0, 1, 1}, kTreeId, 0);
  SendMessageW(TrlFixed.Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(layout_.Font(0)), FALSE);
  TrlFixed.SetIndent(layout_.Scale(19));
  TrlFixed.SetHeaderControl(&HdcFixed);
  TrlFixed.OnKeyDown = [this](ShortCut key) { return TrlFixedKeyDown(key); };
  TrlFixed.OnDragDrop = [this](PhraseNode* target) { editor_.TrlFixedDragDrop(target); };
  TrlFixed.OnContextMenu = [this](POINT screen) { ShowContextMenu(screen); };
  FitTree();

  SetTextColorOf(
      layout_.Add(h, L"STATIC", L"※右クリックから編集可", SS_LEFT | SS_NOPREFIX, 180, 326, 120, 13),
      kNavy);
  OptOutputKeyCode1 = layout_.Add(h, L"BUTTON", L"Ctrl+V",
                                  WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON, 8, 328, 61, 13);
  OptOutputKeyCode2 =
      layout_.Add(h, L"BUTTON", L"Shift+Insert", BS_AUTORADIOBUTTON, 68, 328, 85, 13);
  ChkDirectOutput =
      layout_.Add(h, L"BUTTON", L"ﾎﾟｯﾌﾟｱｯﾌﾟﾒﾆｭｰ選択後に上記ｷｰｺｰﾄﾞを送信する",
                  WS_TABSTOP | WS_GROUP | BS_AUTOCHECKBOX, 8, 342, 277, 19, kDirectOutputId);
  // Only a phrase that is pasted for the user can give the clipboard back.
  ChkRestoreClipboard = layout_.Add(h, L"BUTTON", L"貼り付け後にクリップボードを元に戻す",
                                    WS_TABSTOP | BS_AUTOCHECKBOX, 20, 362, 265, 17);

  PmnRMenu.reset(CreatePopupMenu());
  for (const MenuEntry& e : kMenu) {
    AppendMenuW(PmnRMenu.get(), MF_STRING, MenuId(e.command), e.caption);
    if (SeparatorAfter(e.command)) AppendMenuW(PmnRMenu.get(), MF_SEPARATOR, 0, nullptr);
  }
}

// The tree fills the bordered panel below the header.
void TFrmPanel_Teikei::FitTree() {
  RECT client{};
  GetClientRect(PnlData.Handle(), &client);
  int top = layout_.Scale(17);
  SetWindowPos(TrlFixed.Handle(), nullptr, 0, top, client.right,
               std::max<LONG>(client.bottom - top, 0), SWP_NOZORDER | SWP_NOACTIVATE);
}

void TFrmPanel_Teikei::OnDpiApplied() {
  HdcFixed.ScaleWidths(headerDpi_, layout_.Dpi());
  headerDpi_ = layout_.Dpi();
  SendMessageW(TrlFixed.Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(layout_.Font(0)), TRUE);
  TrlFixed.SetIndent(layout_.Scale(19));
  FitTree();
}

void TFrmPanel_Teikei::FormShow() {
  if (Loaded) return;
  Loaded = true;
  GetDataObject();
}

void TFrmPanel_Teikei::GetDataObject() {
  MakeList();
  SetChecked(ChkDirectOutput, ini_.DirectOutput);
  SetChecked(OptOutputKeyCode1, ini_.OutputKeyCode == 1);
  SetChecked(OptOutputKeyCode2, ini_.OutputKeyCode != 1);
  SetChecked(ChkRestoreClipboard, ini_.RestoreClipboard);
  EnableWindow(ChkRestoreClipboard, ini_.DirectOutput);
}

void TFrmPanel_Teikei::MakeList() {
  editor_.MakeList(items_);
}

void TFrmPanel_Teikei::FormHide() {
  TrlFixed.HideTooltip();
  items_ = editor_.TreeList();
  ini_.DirectOutput = IsChecked(ChkDirectOutput);
  ini_.OutputKeyCode = IsChecked(OptOutputKeyCode1) ? 1 : 2;
  ini_.RestoreClipboard = IsChecked(ChkRestoreClipboard);
}

void TFrmPanel_Teikei::PmnRMenuPopup() {
  PhraseMenuState state = editor_.PmnRMenuPopup();
  for (const MenuEntry& e : kMenu) {
    EnableMenuItem(PmnRMenu.get(), MenuId(e.command),
                   MF_BYCOMMAND | (state.Enabled(e.command) ? MF_ENABLED : MF_GRAYED));
  }
}

void TFrmPanel_Teikei::ShowContextMenu(POINT screen) {
  PmnRMenuPopup();
  UINT chosen = static_cast<UINT>(TrackPopupMenu(PmnRMenu.get(),
                                                 TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_LEFTALIGN,
                                                 screen.x, screen.y, 0, Handle(), nullptr));
  if (chosen >= kMenuBase && chosen < kMenuBase + std::size(kMenu))
    editor_.RunCommand(static_cast<PhraseCommand>(chosen - kMenuBase));
}

bool TFrmPanel_Teikei::TrlFixedKeyDown(ShortCut key) {
  if ((key & kShortCutKeyMask) == VK_RETURN) {
    editor_.DispListData();
    return true;
  }
  std::optional<PhraseCommand> command = PhraseCommandForShortCut(key);
  if (!command) return false;
  // The enabling rules decide, as when the menu opens; the key is taken either way.
  editor_.RunCommand(*command);
  return true;
}

std::optional<TypFixed> TFrmPanel_Teikei::ShowItemDialog(const TypFixed& item) {
  TrlFixed.HideTooltip();
  TFrmFixed dialog(item);
  if (dialog.ShowModal(Owner()) != IDOK) return std::nullopt;
  return dialog.Edited();
}

bool TFrmPanel_Teikei::Confirm(const SjisString& question) {
  return MessageBoxWithKeyboard(Owner(), SjisToWide(question), MB_OKCANCEL | MB_ICONQUESTION) ==
         IDOK;
}

void TFrmPanel_Teikei::ShowError(const SjisString& message) {
  MessageBoxWithKeyboard(Owner(), SjisToWide(message), MB_OK | MB_ICONERROR);
}

void TFrmPanel_Teikei::OnCommand(int id, int code, HWND) {
  if (id == kDirectOutputId && code == BN_CLICKED)
    EnableWindow(ChkRestoreClipboard, IsChecked(ChkDirectOutput));
}

bool TFrmPanel_Teikei::OnNotify(const NMHDR& header, LRESULT& result) {
  if (header.hwndFrom == HdcFixed.Handle()) {
    switch (header.code) {
      case HDN_ITEMCHANGEDW:
      case HDN_ITEMCHANGEDA:
      case HDN_TRACKW:
      case HDN_TRACKA:
      case HDN_ENDTRACKW:
      case HDN_ENDTRACKA:
        HdcFixedSectionResize();
        break;
    }
    return false;
  }
  return TrlFixed.OnNotifyReflect(header, result);
}

}  // namespace qb
