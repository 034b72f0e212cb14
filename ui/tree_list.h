// TTreeList: the tree view with further columns laid out by a header control, long titles cut
// with an ellipsis and shown whole in a tooltip, and nodes copied with their subtrees. The nodes
// live in a TNodesIF collection; the tree view only shows them.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <functional>
#include <unordered_map>

#include "ui/header_control.h"
#include "ui/tooltip_window.h"
#include "ui_models/hot_keys/hot_key_text.h"
#include "ui_models/tree_list/tree_list_nodes.h"
#include "ui_models/tree_list/tree_list_tooltip.h"

namespace qb {

class TTreeList : private TreeViewPort, private HeaderControl::Observer {
 public:
  TTreeList();
  ~TTreeList() override;
  TTreeList(const TTreeList&) = delete;
  TTreeList& operator=(const TTreeList&) = delete;

  // The tree view as a child of parent, at a rectangle in device pixels; style adds to the
  // tree view's own (buttons, lines, selection kept visible, no built-in tooltips).
  void Create(HWND parent, const RECT& bounds, int id, DWORD style);
  HWND Handle() const { return hwnd_; }

  TNodesIF& Items() { return items_; }
  HeaderControl* GetHeaderControl() const { return header_; }
  void SetHeaderControl(HeaderControl* header);
  bool ToolTips = true;
  // Before each extra column of a row is drawn; clear defaultDraw to draw it yourself.
  std::function<void(TTreeList& sender, HDC canvas, PhraseNode& node, size_t index, UINT state,
                     const RECT& rect, bool& defaultDraw)>
      OnCustomDrawSubItem;

  // The owner's events. OnKeyDown gets the key with its modifiers and returns true when it took
  // the key; OnDragDrop the node under the drop point (null for none).
  std::function<bool(ShortCut key)> OnKeyDown;
  std::function<void(PhraseNode* target)> OnDragDrop;
  std::function<void(POINT screen)> OnContextMenu;

  PhraseNode* Selected() const;
  void Select(PhraseNode* node);
  // Notifications from the tree view, handed on by the window it stands in.
  bool OnNotifyReflect(const NMHDR& header, LRESULT& result);
  void HideTooltip();
  void Repaint() {
    if (hwnd_) InvalidateRect(hwnd_, nullptr, TRUE);
  }
  void SetIndent(int pixels) {
    if (hwnd_) SendMessageW(hwnd_, TVM_SETINDENT, pixels, 0);
  }

 private:
  // TreeViewPort
  void NodeInserted(const PhraseNode& node) override;
  void NodeRemoving(const PhraseNode& node) override;
  void NodeChanged(const PhraseNode& node) override;
  void Cleared() override;
  bool IsExpanded(const PhraseNode& node) override;
  void SetExpanded(const PhraseNode& node, bool expanded) override;
  void BeginUpdate() override;
  void EndUpdate() override;
  // HeaderControl::Observer
  void HeaderControlDestroyed(HeaderControl& header) override;

  static LRESULT CALLBACK SubclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                                       UINT_PTR id, DWORD_PTR self);
  LRESULT Subclassed(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT CustomDraw(NMTVCUSTOMDRAW& draw);
  void DrawRow(HDC dc, PhraseNode& node, HTREEITEM item, UINT itemState);
  void PointerMoved(POINT client);
  void ApplyTooltip(const TooltipTracker::Actions& actions);
  int FirstColumnWidth() const;
  HTREEITEM ItemOf(const PhraseNode* node) const;
  static PhraseNode* NodeOf(HWND tree, HTREEITEM item);
  void BeginDrag(HTREEITEM item);
  void DragMoved(POINT client);
  void EndDrag(bool drop);
  COLORREF BackColor() const;
  COLORREF TextColor() const;

  HWND hwnd_ = nullptr;
  TNodesIF items_;
  std::unordered_map<const PhraseNode*, HTREEITEM> rows_;
  HeaderControl* header_ = nullptr;
  TTooltip tooltip_;
  TooltipTracker tracker_;
  int updateDepth_ = 0;
  bool dragging_ = false;
  bool swallowChar_ = false;
};

}  // namespace qb
