#include "ui/frm_panel_other.h"

#include <commctrl.h>

#include <algorithm>

#include "settings/typ_ini.h"
#include "ui/win/control_text.h"
#include "ui/win/startup_registry.h"
#include "ui/win/unfocused_selection.h"
#include "ui/win/wide_text.h"
#include "ui_models/hot_keys/hot_key_control.h"

namespace qb {

namespace {

enum : int { kBeforePlusCntId = 100, kHotKeysListId, kHotKeysId, kApplyId };

constexpr DWORD kEdit = WS_TABSTOP | ES_AUTOHSCROLL;
constexpr DWORD kCheck = WS_TABSTOP | BS_AUTOCHECKBOX;
constexpr COLORREF kNavy = RGB(0, 0, 128);

}  // namespace

void TFrmPanel_Other::CreateControls() {
  HWND h = Handle();
  int fixedFont = layout_.AddFont(FontSpec{L"ＭＳ ゴシック", 12, false, false, SHIFTJIS_CHARSET});
  auto label = [&](const wchar_t* text, int x, int y, int w) {
    return layout_.Add(h, L"STATIC", text, SS_LEFT | SS_NOPREFIX, x, y, w, 13);
  };
  auto edit = [&](int x, int y, int w, int id) {
    return layout_.Add(h, L"EDIT", L"", kEdit, x, y, w, 20, id, 0, WS_EX_CLIENTEDGE);
  };
  label(L"Change判定文字", 6, 32, 104);
  TxtChangeString = edit(112, 28, 129, 0);
  label(L"Comment付加文字", 6, 72, 104);
  TxtCommentString = edit(112, 68, 129, 0);
  ChkCommentBefore = layout_.Add(h, L"BUTTON", L"前", kCheck, 248, 62, 44, 16);
  ChkCommentAfter = layout_.Add(h, L"BUTTON", L"後", kCheck, 248, 78, 44, 16);
  label(L"位置合わせ文字", 6, 112, 104);
  TxtPosString1 = edit(112, 108, 129, 0);
  TxtPosString2 = edit(112, 132, 129, 0);
  SetTextColorOf(label(L"※大文字・小文字は区別されます", 112, 156, 180), kNavy);
  label(L"ﾌﾟﾛｸﾞﾗﾑｺｰﾄﾞを生成するときのｲﾝﾃﾞﾝﾄ数", 8, 194, 214);
  TxtBeforePlusCnt = edit(224, 190, 33, kBeforePlusCntId);
  label(L"個", 261, 194, 16);
  SendMessageW(TxtBeforePlusCnt, EM_LIMITTEXT, 2, 0);
  ChkStartup = layout_.Add(h, L"BUTTON", L"Windows の起動時に実行する", kCheck, 8, 218, 277, 16);

  label(L"【ホットキー設定】", 0, 244, 160);
  LsvHotKeys =
      layout_.Add(h, WC_LISTVIEWW, L"",
                  WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER, 0,
                  260, 301, 69, kHotKeysListId, fixedFont, WS_EX_CLIENTEDGE);
  ListView_SetExtendedListViewStyle(LsvHotKeys, LVS_EX_FULLROWSELECT);
  LVCOLUMNW column{};
  column.mask = LVCF_TEXT | LVCF_WIDTH;
  column.pszText = const_cast<wchar_t*>(L"メニュー項目");
  column.cx = 100;
  SendMessageW(LsvHotKeys, LVM_INSERTCOLUMNW, 0, reinterpret_cast<LPARAM>(&column));
  column.pszText = const_cast<wchar_t*>(L"ホットキー");
  column.cx = layout_.Scale(96);
  SendMessageW(LsvHotKeys, LVM_INSERTCOLUMNW, 1, reinterpret_cast<LPARAM>(&column));
  SizeColumns();

  label(L"ﾎｯﾄｷｰ", 48, 344, 34);
  HotKeys = layout_.Add(h, HOTKEY_CLASSW, L"", WS_TABSTOP, 84, 340, 129, 20, kHotKeysId);
  // No modifier, or Shift alone, is no hot key: Ctrl+Alt takes their place.
  SendMessageW(HotKeys, HKM_SETRULES, HKCOMB_NONE | HKCOMB_S,
               MAKELPARAM(HOTKEYF_CONTROL | HOTKEYF_ALT, 0));
  SendMessageW(HotKeys, HKM_SETHOTKEY, HotKeyControlFromShortCut(hotKeyList_.HotKey()), 0);
  CmdApply =
      layout_.Add(h, L"BUTTON", L"適用", WS_TABSTOP | BS_PUSHBUTTON, 216, 340, 41, 21, kApplyId);
}

void TFrmPanel_Other::SizeColumns() {
  if (!LsvHotKeys) return;
  RECT client{};
  GetClientRect(LsvHotKeys, &client);
  int keyWidth = layout_.Scale(96);
  SendMessageW(LsvHotKeys, LVM_SETCOLUMNWIDTH, 1, keyWidth);
  SendMessageW(LsvHotKeys, LVM_SETCOLUMNWIDTH, 0, std::max<LONG>(client.right - keyWidth, 0));
}

void TFrmPanel_Other::FormShow() {
  if (!Loaded) {
    Loaded = true;
    GetDataObject();
  } else {
    // The indent belongs to the code profile, which the SQL page may have changed meanwhile;
    // this page's own value went into the settings when it was last hidden.
    SetWindowSjis(TxtBeforePlusCnt, OtherPanelFromIni(ini_).BeforePlusCnt);
  }
  SelectRow(0);
}

void TFrmPanel_Other::GetDataObject() {
  OtherPanelData d = OtherPanelFromIni(ini_);
  SetWindowSjis(TxtChangeString, d.ChangeString);
  SetWindowSjis(TxtCommentString, d.CommentString);
  SetChecked(ChkCommentBefore, d.CommentBefore);
  SetChecked(ChkCommentAfter, d.CommentAfter);
  SetWindowSjis(TxtPosString1, d.PosString1);
  SetWindowSjis(TxtPosString2, d.PosString2);
  SetWindowSjis(TxtBeforePlusCnt, d.BeforePlusCnt);
  // The registry's state as it is now: another tool may have changed it.
  SetChecked(ChkStartup, StartupEntryRegistered(exePath_));
  MakeList();
}

void TFrmPanel_Other::EnteredHotKeys(SjisString& rightClick, SjisString& teikeiMenu) const {
  if (!Loaded) return;
  TypIni entered;
  hotKeyList_.StoreRows(entered);
  rightClick = entered.RightClick;
  teikeiMenu = entered.TeikeiMenu;
}

std::optional<bool> TFrmPanel_Other::StartupWanted() const {
  if (!Loaded) return std::nullopt;
  return IsChecked(ChkStartup);
}

void TFrmPanel_Other::MakeList() {
  hotKeyList_.MakeList(ini_);
  SendMessageW(LsvHotKeys, WM_SETREDRAW, FALSE, 0);
  SendMessageW(LsvHotKeys, LVM_DELETEALLITEMS, 0, 0);
  const auto& rows = hotKeyList_.Rows();
  for (size_t i = 0; i < rows.size(); ++i) {
    std::wstring caption = Utf8ToWide(rows[i].caption);
    LVITEMW item{};
    item.mask = LVIF_TEXT;
    item.iItem = static_cast<int>(i);
    item.pszText = caption.data();
    SendMessageW(LsvHotKeys, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
  }
  SendMessageW(LsvHotKeys, WM_SETREDRAW, TRUE, 0);
  ShowModel();
}

void TFrmPanel_Other::FormHide() {
  OtherPanelData d;
  d.CommentString = WindowSjisOf(TxtCommentString);
  d.ChangeString = WindowSjisOf(TxtChangeString);
  d.PosString1 = WindowSjisOf(TxtPosString1);
  d.PosString2 = WindowSjisOf(TxtPosString2);
  d.CommentBefore = IsChecked(ChkCommentBefore);
  d.CommentAfter = IsChecked(ChkCommentAfter);
  d.BeforePlusCnt = WindowSjisOf(TxtBeforePlusCnt);
  OtherPanelToIni(d, ini_);
  hotKeyList_.StoreRows(ini_);
}

void TFrmPanel_Other::ShowModel() {
  const auto& rows = hotKeyList_.Rows();
  for (size_t i = 0; i < rows.size(); ++i) {
    std::wstring key = SjisToWide(rows[i].keyText);
    LVITEMW item{};
    item.iSubItem = 1;
    item.pszText = key.data();
    SendMessageW(LsvHotKeys, LVM_SETITEMTEXTW, i, reinterpret_cast<LPARAM>(&item));
  }
  SendMessageW(HotKeys, HKM_SETHOTKEY, HotKeyControlFromShortCut(hotKeyList_.HotKey()), 0);
  EnableWindow(HotKeys, hotKeyList_.HotKeyEnabled());
  EnableWindow(CmdApply, hotKeyList_.ApplyEnabled());
}

std::optional<size_t> TFrmPanel_Other::SelectedRow() const {
  int row = static_cast<int>(
      SendMessageW(LsvHotKeys, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
  if (row < 0) return std::nullopt;
  return static_cast<size_t>(row);
}

void TFrmPanel_Other::SelectRow(size_t row) {
  LVITEMW item{};
  item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
  item.state = LVIS_SELECTED | LVIS_FOCUSED;
  SendMessageW(LsvHotKeys, LVM_SETITEMSTATE, row, reinterpret_cast<LPARAM>(&item));
}

void TFrmPanel_Other::LsvHotKeysSelectItem(std::optional<size_t> row) {
  hotKeyList_.LsvHotKeysSelectItem(row);
  ShowModel();
}

void TFrmPanel_Other::CmdApplyClick() {
  auto value = static_cast<HotKeyControlValue>(SendMessageW(HotKeys, HKM_GETHOTKEY, 0, 0));
  hotKeyList_.CmdApplyClick(ApplyHotKeyRules(ShortCutFromHotKeyControl(value)));
  ShowModel();
}

void TFrmPanel_Other::LsvHotKeysKeyDown(WORD key) {
  if (key == VK_DELETE && hotKeyList_.DeleteKey()) ShowModel();
}

void TFrmPanel_Other::LsvHotKeysDragDrop(POINT client) {
  LVHITTESTINFO hit{};
  hit.pt = client;
  int row =
      static_cast<int>(SendMessageW(LsvHotKeys, LVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)));
  std::optional<size_t> target;
  if (row >= 0 && (hit.flags & LVHT_ONITEM)) target = static_cast<size_t>(row);
  if (!hotKeyList_.LsvHotKeysDragDrop(target, ini_)) return;
  ShowModel();
  SelectRow(*target);
  SetFocus(LsvHotKeys);
}

// The selected row stays visible while the hot-key box has the focus: that is the row Apply sets.
LRESULT TFrmPanel_Other::CustomDrawHotKeys(NMLVCUSTOMDRAW& draw) {
  switch (draw.nmcd.dwDrawStage) {
    case CDDS_PREPAINT:
      return CDRF_NOTIFYITEMDRAW;
    case CDDS_ITEMPREPAINT:
      return CDRF_NOTIFYSUBITEMDRAW;
    case CDDS_ITEMPREPAINT | CDDS_SUBITEM: {
      auto row = static_cast<int>(draw.nmcd.dwItemSpec);
      bool selected = SendMessageW(LsvHotKeys, LVM_GETITEMSTATE, row, LVIS_SELECTED) != 0;
      if (!selected || GetFocus() == LsvHotKeys) return CDRF_DODEFAULT;
      draw.nmcd.uItemState &= ~CDIS_SELECTED;
      draw.clrTextBk = UnfocusedSelectionBackColor();
      draw.clrText = UnfocusedSelectionTextColor();
      return CDRF_NEWFONT;
    }
  }
  return CDRF_DODEFAULT;
}

void TFrmPanel_Other::OnCommand(int id, int code, HWND control) {
  if (id == kApplyId && code == BN_CLICKED) CmdApplyClick();
  if (id == kBeforePlusCntId && code == EN_SETFOCUS) CloseInputMethod(control);
}

bool TFrmPanel_Other::OnNotify(const NMHDR& header, LRESULT& result) {
  if (header.hwndFrom != LsvHotKeys) return false;
  switch (header.code) {
    case LVN_ITEMCHANGED: {
      const auto& change = reinterpret_cast<const NMLISTVIEW&>(header);
      if (!(change.uChanged & LVIF_STATE) ||
          ((change.uOldState ^ change.uNewState) & LVIS_SELECTED) == 0)
        break;
      LsvHotKeysSelectItem(SelectedRow());
      break;
    }
    case NM_CUSTOMDRAW:
      result = CustomDrawHotKeys(*reinterpret_cast<NMLVCUSTOMDRAW*>(const_cast<NMHDR*>(&header)));
      return true;
    case LVN_KEYDOWN:
      LsvHotKeysKeyDown(reinterpret_cast<const NMLVKEYDOWN&>(header).wVKey);
      break;
    case LVN_BEGINDRAG:
      SelectRow(static_cast<size_t>(reinterpret_cast<const NMLISTVIEW&>(header).iItem));
      dragging_ = true;
      SetCapture(Handle());
      break;
    default:
      return false;
  }
  result = 0;
  return true;
}

LRESULT TFrmPanel_Other::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (dragging_) {
    POINT p{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    switch (message) {
      case WM_MOUSEMOVE: {
        // Only the list itself takes the drop.
        MapWindowPoints(Handle(), LsvHotKeys, &p, 1);
        RECT r;
        GetClientRect(LsvHotKeys, &r);
        SetCursor(LoadCursorW(nullptr, PtInRect(&r, p) ? IDC_ARROW : IDC_NO));
        return 0;
      }
      case WM_LBUTTONUP: {
        dragging_ = false;
        ReleaseCapture();
        MapWindowPoints(Handle(), LsvHotKeys, &p, 1);
        RECT r;
        GetClientRect(LsvHotKeys, &r);
        if (PtInRect(&r, p)) LsvHotKeysDragDrop(p);
        return 0;
      }
      case WM_CAPTURECHANGED:
        dragging_ = false;
        break;
    }
  }
  return TForm::HandleMessage(message, wParam, lParam);
}

}  // namespace qb
