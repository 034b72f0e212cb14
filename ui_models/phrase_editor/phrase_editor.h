// The phrase page's editing rules: which context-menu commands are enabled, where new, copied
// and moved items go, and what is refused. The page's window only wires its tree, menu and
// dialog to these.
#pragma once

#include <optional>
#include <vector>

#include "settings/typ_fixed.h"
#include "text/sjis.h"
#include "ui_models/hot_keys/hot_key_text.h"
#include "ui_models/tree_list/tree_list_nodes.h"

namespace qb {

enum class PhraseCommand {
  Edit,         // RMenu_Edit "修正"
  AddBefore,    // RMenu_AddBefore "前に挿入"
  AddAfter,     // RMenu_AddAfter "後に追加"
  AddChild,     // RMenu_AddChild "子を作成"
  Copy,         // Copy1 "コピー"
  Delete,       // RMenu_Delete "削除"
  AllExpand,    // RMenu_AllExpand "全ノード展開"
  AllCollapse,  // RMenu_AllCollapse "全ノード縮小"
};

struct PhraseMenuState {
  bool Edit = false, AddBefore = false, AddAfter = false, AddChild = false, Copy = false,
       Delete = false, AllExpand = false, AllCollapse = false;
  bool Enabled(PhraseCommand command) const;
};

// The tree's shortcuts: Ins, Shift+Ins, Ctrl+Ins, Ctrl+Alt+C, Del (exact modifiers).
std::optional<PhraseCommand> PhraseCommandForShortCut(ShortCut shortCut);
// The shortcut shown beside a menu item; 0 for none.
ShortCut PhraseCommandShortCut(PhraseCommand command);

// Texts the page shows (cp932).
inline constexpr const char* kNewItemTitle = "\x90\x56\x8B\x4B";  // 新規
inline constexpr const char* kSeparatorTitle = "-";
// この項目はサブメニューを持っているため区切線にすることはできません
extern const char* const kSeparatorRefusal;
// 自分自身のサブメニュー内には移動できません
extern const char* const kMoveIntoOwnSubmenuRefusal;
// 項目 「title」 はサブメニューです。内容すべてを削除しますが、よろしいですか？
SjisString DeleteSubmenuQuestion(const SjisString& title);

// What the page asks of its window besides the tree.
class PhraseEditorUi {
 public:
  virtual ~PhraseEditorUi() = default;
  // The selected node, or null.
  virtual PhraseNode* Selected() = 0;
  virtual void Select(PhraseNode* node) = 0;
  // The item dialog over the item's title and data: the item as edited when closed with OK,
  // none when cancelled.
  virtual std::optional<TypFixed> ShowItemDialog(const TypFixed& item) = 0;
  // An OK/Cancel question (question icon); true for OK.
  virtual bool Confirm(const SjisString& question) = 0;
  // An error message (error icon, OK button).
  virtual void ShowError(const SjisString& message) = 0;
};

class PhraseEditor {
 public:
  PhraseEditor(TNodesIF& nodes, PhraseEditorUi& ui) : nodes_(nodes), ui_(ui) {}

  // The tree from the phrase list, all rows collapsed.
  void MakeList(const std::vector<TypFixed>& items);
  // The phrase list from the tree.
  std::vector<TypFixed> TreeList() const;

  // The enabling rules, run whenever the context menu opens or a shortcut is pressed.
  PhraseMenuState PmnRMenuPopup();
  // A shortcut or menu choice: applies the enabling rules first; false when disabled.
  bool RunCommand(PhraseCommand command);

  void DispListData();  // edit the selected item
  void RMenu_AddBeforeClick();
  void RMenu_AddAfterClick();
  void RMenu_AddChildClick();
  void Copy1Click();
  void RMenu_DeleteClick();
  void RMenu_AllExpandClick() { SetAllExpanded(true); }
  void RMenu_AllCollapseClick() { SetAllExpanded(false); }
  // A drop of the selected node on target (null: not over a node): moves it before the target.
  // False when nothing moved.
  bool TrlFixedDragDrop(PhraseNode* target);

 private:
  void AddNew(PhraseNode& node);
  void SetAllExpanded(bool expanded);

  TNodesIF& nodes_;
  PhraseEditorUi& ui_;
};

}  // namespace qb
