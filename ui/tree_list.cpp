#include "ui/tree_list.h"

#include <cstring>
#include <vector>

#include "text/quillbox_error.h"
#include "ui/win/error_box.h"
#include "ui/win/unfocused_selection.h"
#include "ui/win/wide_text.h"
#include "ui_models/tree_list/tree_list_paint.h"

namespace qb {

namespace {

constexpr UINT_PTR kSubclassId = 1;
constexpr UINT_PTR kTooltipTimer = 1;

// The label (textOnly) or row rectangle of an item; false when the item is not shown.
bool ItemRect(HWND tree, HTREEITEM item, bool textOnly, RECT& rect) {
  static_assert(sizeof(HTREEITEM) <= sizeof(RECT));
  std::memcpy(&rect, &item, sizeof item);
  return SendMessageW(tree, TVM_GETITEMRECT, textOnly, reinterpret_cast<LPARAM>(&rect)) != 0;
}

RECT ToRect(const PixelRect& r) {
  return RECT{r.left, r.top, r.right, r.bottom};
}
PixelRect ToPixel(const RECT& r) {
  return PixelRect{r.left, r.top, r.right, r.bottom};
}

COLORREF SystemColor(RowColor c) {
  switch (c) {
    case RowColor::Highlight:
      return GetSysColor(COLOR_HIGHLIGHT);
    case RowColor::ButtonFace:
      return UnfocusedSelectionBackColor();
    case RowColor::HighlightText:
      return GetSysColor(COLOR_HIGHLIGHTTEXT);
    case RowColor::ButtonText:
      return UnfocusedSelectionTextColor();
    default:
      return GetSysColor(COLOR_WINDOWTEXT);
  }
}

int XOf(LPARAM lParam) {
  return static_cast<short>(LOWORD(lParam));
}
int YOf(LPARAM lParam) {
  return static_cast<short>(HIWORD(lParam));
}

ShortCut KeyWithModifiers(WPARAM vk) {
  ShortCut key = static_cast<ShortCut>(vk & kShortCutKeyMask);
  if (GetKeyState(VK_SHIFT) < 0) key |= kShortCutShift;
  if (GetKeyState(VK_CONTROL) < 0) key |= kShortCutCtrl;
  if (GetKeyState(VK_MENU) < 0) key |= kShortCutAlt;
  return key;
}

}  // namespace

TTreeList::TTreeList() : items_(*this) {}

TTreeList::~TTreeList() {
  if (header_) header_->RemoveObserver(this);
  if (hwnd_) {
    RemoveWindowSubclass(hwnd_, SubclassProc, kSubclassId);
    KillTimer(hwnd_, kTooltipTimer);
    DestroyWindow(hwnd_);
  }
  // The rows are gone with the window; the nodes go with the collection.
  rows_.clear();
}

void TTreeList::Create(HWND parent, const RECT& r, int id, DWORD style) {
  hwnd_ = CreateWindowExW(0, WC_TREEVIEWW, L"",
                          WS_CHILD | WS_VISIBLE | WS_TABSTOP | TVS_HASBUTTONS | TVS_HASLINES |
                              TVS_LINESATROOT | TVS_SHOWSELALWAYS | TVS_NOTOOLTIPS | style,
                          r.left, r.top, r.right - r.left, r.bottom - r.top, parent,
                          reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                          GetModuleHandleW(nullptr), nullptr);
  if (!hwnd_) throw QuillboxError("画面の部品を作成できません。");
  SetWindowSubclass(hwnd_, SubclassProc, kSubclassId, reinterpret_cast<DWORD_PTR>(this));
  tooltip_.Create(GetAncestor(parent, GA_ROOT));
}

void TTreeList::SetHeaderControl(HeaderControl* header) {
  if (header_ == header) return;
  if (header_) header_->RemoveObserver(this);
  header_ = header;
  if (header_) header_->AddObserver(this);
  Repaint();
}

void TTreeList::HeaderControlDestroyed(HeaderControl& header) {
  if (header_ == &header) header_ = nullptr;
  Repaint();
}

int TTreeList::FirstColumnWidth() const {
  std::optional<int> section;
  if (header_) {
    auto sections = header_->Sections();
    if (!sections.empty()) section = sections[0].right - sections[0].left;
  }
  RECT client{};
  GetClientRect(hwnd_, &client);
  return TitleColumnWidth(section, client.right);
}

HTREEITEM TTreeList::ItemOf(const PhraseNode* node) const {
  auto it = node ? rows_.find(node) : rows_.end();
  return it == rows_.end() ? nullptr : it->second;
}

PhraseNode* TTreeList::NodeOf(HWND tree, HTREEITEM item) {
  if (!item) return nullptr;
  TVITEMW tv{};
  tv.mask = TVIF_PARAM | TVIF_HANDLE;
  tv.hItem = item;
  if (!SendMessageW(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&tv))) return nullptr;
  return reinterpret_cast<PhraseNode*>(tv.lParam);
}

PhraseNode* TTreeList::Selected() const {
  auto item = reinterpret_cast<HTREEITEM>(SendMessageW(hwnd_, TVM_GETNEXTITEM, TVGN_CARET, 0));
  return NodeOf(hwnd_, item);
}

void TTreeList::Select(PhraseNode* node) {
  SendMessageW(hwnd_, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(ItemOf(node)));
}

// --- The tree view mirrors the collection -------------------------------------------------

void TTreeList::NodeInserted(const PhraseNode& node) {
  std::wstring text = SjisToWide(node.text);
  TVINSERTSTRUCTW ins{};
  ins.hParent = node.Parent()->IsRoot() ? TVI_ROOT : ItemOf(node.Parent());
  size_t index = node.IndexInParent();
  ins.hInsertAfter = index == 0 ? TVI_FIRST : ItemOf(node.Parent()->Children()[index - 1].get());
  ins.item.mask = TVIF_TEXT | TVIF_PARAM;
  ins.item.pszText = text.data();
  ins.item.lParam = reinterpret_cast<LPARAM>(&node);
  auto item = reinterpret_cast<HTREEITEM>(
      SendMessageW(hwnd_, TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&ins)));
  if (!item) throw QuillboxError("項目を追加できません。");
  rows_[&node] = item;
}

void TTreeList::NodeRemoving(const PhraseNode& node) {
  HideTooltip();
  HTREEITEM item = ItemOf(&node);
  std::vector<const PhraseNode*> pending{&node};
  while (!pending.empty()) {
    const PhraseNode* n = pending.back();
    pending.pop_back();
    rows_.erase(n);
    for (const auto& child : n->Children()) pending.push_back(child.get());
  }
  if (item) SendMessageW(hwnd_, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(item));
}

void TTreeList::NodeChanged(const PhraseNode& node) {
  HTREEITEM item = ItemOf(&node);
  if (!item) return;
  std::wstring text = SjisToWide(node.text);
  TVITEMW tv{};
  tv.mask = TVIF_TEXT | TVIF_HANDLE;
  tv.hItem = item;
  tv.pszText = text.data();
  SendMessageW(hwnd_, TVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&tv));
}

void TTreeList::Cleared() {
  HideTooltip();
  rows_.clear();
  SendMessageW(hwnd_, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(TVI_ROOT));
}

bool TTreeList::IsExpanded(const PhraseNode& node) {
  HTREEITEM item = ItemOf(&node);
  return item &&
         (SendMessageW(hwnd_, TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(item), TVIS_EXPANDED) &
          TVIS_EXPANDED);
}

void TTreeList::SetExpanded(const PhraseNode& node, bool expanded) {
  if (HTREEITEM item = ItemOf(&node))
    SendMessageW(hwnd_, TVM_EXPAND, expanded ? TVE_EXPAND : TVE_COLLAPSE,
                 reinterpret_cast<LPARAM>(item));
}

void TTreeList::BeginUpdate() {
  if (updateDepth_++ == 0) SendMessageW(hwnd_, WM_SETREDRAW, FALSE, 0);
}

void TTreeList::EndUpdate() {
  if (updateDepth_ > 0 && --updateDepth_ == 0) {
    SendMessageW(hwnd_, WM_SETREDRAW, TRUE, 0);
    RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
  }
}

// --- Drawing -----------------------------------------------------------------------------

COLORREF TTreeList::BackColor() const {
  auto c = static_cast<COLORREF>(SendMessageW(hwnd_, TVM_GETBKCOLOR, 0, 0));
  return c == CLR_NONE ? GetSysColor(COLOR_WINDOW) : c;
}

COLORREF TTreeList::TextColor() const {
  auto c = static_cast<COLORREF>(SendMessageW(hwnd_, TVM_GETTEXTCOLOR, 0, 0));
  return c == CLR_NONE ? GetSysColor(COLOR_WINDOWTEXT) : c;
}

bool TTreeList::OnNotifyReflect(const NMHDR& header, LRESULT& result) {
  if (header.hwndFrom != hwnd_) return false;
  switch (header.code) {
    case NM_CUSTOMDRAW:
      result = CustomDraw(*reinterpret_cast<NMTVCUSTOMDRAW*>(const_cast<NMHDR*>(&header)));
      return true;
    case TVN_BEGINDRAGW:
    case TVN_BEGINDRAGA:
      BeginDrag(reinterpret_cast<const NMTREEVIEWW&>(header).itemNew.hItem);
      result = 0;
      return true;
    case TVN_BEGINLABELEDITW:
    case TVN_BEGINLABELEDITA:
      ApplyTooltip(tracker_.Reset());
      result = TRUE;  // labels are read-only
      return true;
    case NM_RCLICK: {
      // A right click selects the node under the pointer; the context menu follows.
      POINT p;
      GetCursorPos(&p);
      ScreenToClient(hwnd_, &p);
      TVHITTESTINFO hit{};
      hit.pt = p;
      auto item = reinterpret_cast<HTREEITEM>(
          SendMessageW(hwnd_, TVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)));
      // The whole row counts, also its indent and the space right of the title: otherwise the
      // menu's commands would act on the item selected before.
      constexpr UINT kOnRow =
          TVHT_ONITEM | TVHT_ONITEMINDENT | TVHT_ONITEMBUTTON | TVHT_ONITEMRIGHT;
      if (item && (hit.flags & kOnRow))
        SendMessageW(hwnd_, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(item));
      POINT screen;
      GetCursorPos(&screen);
      if (OnContextMenu) OnContextMenu(screen);
      result = 1;  // handled: no WM_CONTEXTMENU
      return true;
    }
  }
  return false;
}

LRESULT TTreeList::CustomDraw(NMTVCUSTOMDRAW& draw) {
  switch (draw.nmcd.dwDrawStage) {
    case CDDS_PREPAINT:
      return CDRF_NOTIFYITEMDRAW;
    case CDDS_ITEMPREPAINT: {
      // The selection stays visible without the focus, in a colour that can be seen.
      auto item = reinterpret_cast<HTREEITEM>(draw.nmcd.dwItemSpec);
      bool selected =
          SendMessageW(hwnd_, TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(item), TVIS_SELECTED) &
          TVIS_SELECTED;
      bool dropTarget = SendMessageW(hwnd_, TVM_GETNEXTITEM, TVGN_DROPHILITE, 0) != 0;
      if (selected && !dropTarget && GetFocus() != hwnd_) {
        draw.nmcd.uItemState &= ~CDIS_SELECTED;
        draw.clrTextBk = UnfocusedSelectionBackColor();
        draw.clrText = UnfocusedSelectionTextColor();
        return CDRF_NOTIFYPOSTPAINT | CDRF_NEWFONT;
      }
      return CDRF_NOTIFYPOSTPAINT;
    }
    case CDDS_ITEMPOSTPAINT: {
      auto* node = reinterpret_cast<PhraseNode*>(draw.nmcd.lItemlParam);
      auto item = reinterpret_cast<HTREEITEM>(draw.nmcd.dwItemSpec);
      if (node && ItemOf(node) == item) DrawRow(draw.nmcd.hdc, *node, item, draw.nmcd.uItemState);
      return CDRF_DODEFAULT;
    }
  }
  return CDRF_DODEFAULT;
}

void TTreeList::DrawRow(HDC dc, PhraseNode& node, HTREEITEM item, UINT itemState) {
  RECT label{};
  if (!ItemRect(hwnd_, item, true, label)) return;
  int saved = SaveDC(dc);
  SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(hwnd_, WM_GETFONT, 0, 0)));
  SetBkMode(dc, TRANSPARENT);
  HTREEITEM dropTarget =
      reinterpret_cast<HTREEITEM>(SendMessageW(hwnd_, TVM_GETNEXTITEM, TVGN_DROPHILITE, 0));
  RowState state;
  state.selected =
      (itemState & CDIS_SELECTED) != 0 ||
      (SendMessageW(hwnd_, TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(item), TVIS_SELECTED) &
       TVIS_SELECTED);
  state.isDropTarget = dropTarget == item;
  state.dragUnderWay = dropTarget != nullptr;
  state.focused = GetFocus() == hwnd_;
  state.isSelectedNode = Selected() == &node;
  TitlePaint plan = PlanTitle(ToPixel(label), FirstColumnWidth(), state);
  if (plan.overflows) {
    RECT fill = ToRect(plan.fillRect);
    HBRUSH back = CreateSolidBrush(BackColor());
    FillRect(dc, &fill, back);
    DeleteObject(back);
    RECT hl = ToRect(plan.highlightRect);
    if (plan.highlightFill != RowColor::None) {
      HBRUSH fill = CreateSolidBrush(SystemColor(plan.highlightFill));
      FillRect(dc, &hl, fill);
      DeleteObject(fill);
    }
    SetTextColor(
        dc, plan.textColor == RowColor::WindowText ? TextColor() : SystemColor(plan.textColor));
    if (plan.focusRect) DrawFocusRect(dc, &hl);
    RECT text = ToRect(plan.textRect);
    std::wstring title = SjisToWide(node.text);
    DrawTextW(dc, title.c_str(), static_cast<int>(title.size()), &text,
              DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS | DT_NOCLIP);
  }
  SetTextColor(dc, TextColor());
  if (header_) {
    auto columns = PlanColumns(header_->Sections(), node.columns.size(), ToPixel(label));
    for (const ColumnPaint& column : columns) {
      RECT rect = ToRect(column.rect);
      bool defaultDraw = true;
      if (OnCustomDrawSubItem)
        OnCustomDrawSubItem(*this, dc, node, column.index, itemState, rect, defaultDraw);
      if (!defaultDraw) continue;
      RECT text = ToRect(column.textRect);
      UINT format = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS |
                    (column.align == SectionAlign::Right    ? DT_RIGHT
                     : column.align == SectionAlign::Center ? DT_CENTER
                                                            : DT_LEFT) |
                    (column.clip ? 0 : DT_NOCLIP);
      std::wstring s = SjisToWide(node.columns[column.index]);
      DrawTextW(dc, s.c_str(), static_cast<int>(s.size()), &text, format);
    }
  }
  RestoreDC(dc, saved);
}

// --- Tooltips ----------------------------------------------------------------------------

void TTreeList::PointerMoved(POINT p) {
  TVHITTESTINFO hit{};
  hit.pt = p;
  auto item = reinterpret_cast<HTREEITEM>(
      SendMessageW(hwnd_, TVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)));
  PhraseNode* node =
      item && (hit.flags & (TVHT_ONITEMLABEL | TVHT_ONITEMICON)) ? NodeOf(hwnd_, item) : nullptr;
  bool needs = false;
  if (node) {
    RECT label{};
    ItemRect(hwnd_, item, true, label);
    HDC dc = GetDC(hwnd_);
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(hwnd_, WM_GETFONT, 0, 0)));
    std::wstring title = SjisToWide(node->text);
    SIZE size{};
    GetTextExtentPoint32W(dc, title.c_str(), static_cast<int>(title.size()), &size);
    SelectObject(dc, old);
    ReleaseDC(hwnd_, dc);
    needs = TitleNeedsTooltip(size.cx, FirstColumnWidth(), label.left);
    if (needs) {
      TooltipTracker::Actions a = tracker_.PointerMoved(node, true);
      if (a.hide) tooltip_.Hide();
      if (a.stopTimer) KillTimer(hwnd_, kTooltipTimer);
      if (a.show) {
        POINT topLeft{label.left, label.top};
        ClientToScreen(hwnd_, &topLeft);
        RECT client{topLeft.x, topLeft.y, topLeft.x + size.cx + 5, topLeft.y + size.cy};
        tooltip_.ShowAt(client, title,
                        reinterpret_cast<HFONT>(SendMessageW(hwnd_, WM_GETFONT, 0, 0)), BackColor(),
                        TextColor());
        SetTimer(hwnd_, kTooltipTimer, kTooltipHideMs, nullptr);
      }
      return;
    }
  }
  ApplyTooltip(tracker_.PointerMoved(node, false));
}

void TTreeList::ApplyTooltip(const TooltipTracker::Actions& a) {
  if (a.hide) tooltip_.Hide();
  if (a.stopTimer && hwnd_) KillTimer(hwnd_, kTooltipTimer);
}

void TTreeList::HideTooltip() {
  ApplyTooltip(tracker_.Reset());
}

// --- Dragging ----------------------------------------------------------------------------

void TTreeList::BeginDrag(HTREEITEM item) {
  if (!item) return;
  HideTooltip();
  SendMessageW(hwnd_, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(item));
  dragging_ = true;
  SetCapture(hwnd_);
}

void TTreeList::DragMoved(POINT p) {
  RECT client;
  GetClientRect(hwnd_, &client);
  bool inside = PtInRect(&client, p) != FALSE;
  TVHITTESTINFO hit{};
  hit.pt = p;
  auto item = inside ? reinterpret_cast<HTREEITEM>(
                           SendMessageW(hwnd_, TVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)))
                     : nullptr;
  // Anywhere on a row counts as that row, also left and right of its label.
  SendMessageW(hwnd_, TVM_SELECTITEM, TVGN_DROPHILITE, reinterpret_cast<LPARAM>(item));
  SetCursor(LoadCursorW(nullptr, inside ? IDC_ARROW : IDC_NO));
  // Scroll when the pointer nears the top or the bottom edge.
  int itemHeight = static_cast<int>(SendMessageW(hwnd_, TVM_GETITEMHEIGHT, 0, 0));
  if (p.y < itemHeight / 2) SendMessageW(hwnd_, WM_VSCROLL, SB_LINEUP, 0);
  if (p.y > client.bottom - itemHeight / 2) SendMessageW(hwnd_, WM_VSCROLL, SB_LINEDOWN, 0);
}

void TTreeList::EndDrag(bool drop) {
  if (!dragging_) return;
  dragging_ = false;
  auto target =
      reinterpret_cast<HTREEITEM>(SendMessageW(hwnd_, TVM_GETNEXTITEM, TVGN_DROPHILITE, 0));
  SendMessageW(hwnd_, TVM_SELECTITEM, TVGN_DROPHILITE, 0);
  if (GetCapture() == hwnd_) ReleaseCapture();
  if (drop && OnDragDrop) OnDragDrop(NodeOf(hwnd_, target));
  Repaint();
}

// --- Messages of the tree view -----------------------------------------------------------

LRESULT CALLBACK TTreeList::SubclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                                         UINT_PTR, DWORD_PTR self) {
  auto* list = reinterpret_cast<TTreeList*>(self);
  if (message == WM_NCDESTROY) {
    RemoveWindowSubclass(hwnd, SubclassProc, kSubclassId);
    list->hwnd_ = nullptr;
    return DefSubclassProc(hwnd, message, wParam, lParam);
  }
  try {
    return list->Subclassed(message, wParam, lParam);
  } catch (...) {
    ReportCurrentException(GetAncestor(hwnd, GA_ROOT));
    return 0;
  }
}

LRESULT TTreeList::Subclassed(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_GETDLGCODE:
      // Enter edits the selected item instead of reaching the window's buttons; Esc ends a drag.
      if (lParam && (reinterpret_cast<MSG*>(lParam)->message == WM_KEYDOWN) &&
          (reinterpret_cast<MSG*>(lParam)->wParam == VK_RETURN ||
           (dragging_ && reinterpret_cast<MSG*>(lParam)->wParam == VK_ESCAPE)))
        return DLGC_WANTALLKEYS;
      break;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      if (dragging_) {
        if (wParam == VK_ESCAPE) EndDrag(false);
        return 0;
      }
      if (OnKeyDown && OnKeyDown(KeyWithModifiers(wParam))) {
        swallowChar_ = true;
        return 0;
      }
      swallowChar_ = false;
      break;
    case WM_CHAR:
    case WM_SYSCHAR:
      if (swallowChar_) {
        swallowChar_ = false;
        return 0;
      }
      break;
    case WM_MOUSEMOVE:
      if (dragging_) {
        DragMoved(POINT{XOf(lParam), YOf(lParam)});
        return 0;
      }
      if (ToolTips) PointerMoved(POINT{XOf(lParam), YOf(lParam)});
      break;
    case WM_LBUTTONUP:
      if (dragging_) {
        EndDrag(true);
        return 0;
      }
      break;
    case WM_CAPTURECHANGED:
      if (dragging_ && reinterpret_cast<HWND>(lParam) != hwnd_) EndDrag(false);
      break;
    case WM_TIMER:
      if (wParam == kTooltipTimer) {
        ApplyTooltip(tracker_.TimerFired());
        return 0;
      }
      break;
    case WM_VSCROLL:
    case WM_HSCROLL:
    case WM_MOUSEWHEEL:
    case WM_KILLFOCUS:
      HideTooltip();
      break;
    case WM_CONTEXTMENU:
      if (OnContextMenu) {
        POINT p{XOf(lParam), YOf(lParam)};
        if (lParam == -1) {
          // From the keyboard: under the selected row.
          RECT r{};
          GetClientRect(hwnd_, &r);
          POINT at{r.left + 8, r.top + 8};
          if (HTREEITEM item = reinterpret_cast<HTREEITEM>(
                  SendMessageW(hwnd_, TVM_GETNEXTITEM, TVGN_CARET, 0))) {
            if (ItemRect(hwnd_, item, true, r)) at = POINT{r.left, r.bottom};
          }
          ClientToScreen(hwnd_, &at);
          p = at;
        }
        OnContextMenu(p);
        return 0;
      }
      break;
  }
  return DefSubclassProc(hwnd_, message, wParam, lParam);
}

}  // namespace qb
