#include "ui_models/phrase_editor/phrase_editor.h"

#include <array>
#include <utility>

namespace qb {

const char* const kSeparatorRefusal =
    "\x82\xb1\x82\xcc\x8d\x80\x96\xda\x82\xcd\x83\x54\x83\x75\x83\x81\x83\x6a\x83\x85\x81\x5b"
    "\x82\xf0\x8e\x9d\x82\xc1\x82\xc4\x82\xa2\x82\xe9\x82\xbd\x82\xdf\x8b\xe6\x90\xd8\x90\xfc"
    "\x82\xc9\x82\xb7\x82\xe9\x82\xb1\x82\xc6\x82\xcd\x82\xc5\x82\xab\x82\xdc\x82\xb9\x82\xf1";
const char* const kMoveIntoOwnSubmenuRefusal =
    "\x8e\xa9\x95\xaa\x8e\xa9\x90\x67\x82\xcc\x83\x54\x83\x75\x83\x81\x83\x6a\x83\x85\x81\x5b"
    "\x93\xe0\x82\xc9\x82\xcd\x88\xda\x93\xae\x82\xc5\x82\xab\x82\xdc\x82\xb9\x82\xf1";

SjisString DeleteSubmenuQuestion(const SjisString& title) {
  return "\x8d\x80\x96\xda\x20\x81\x75" + title +  // 項目 「 ... 」 はサブメニューです。
         "\x81\x76\x20\x82\xcd\x83\x54\x83\x75\x83\x81\x83\x6a\x83\x85\x81\x5b\x82\xc5\x82\xb7"
         "\x81\x42"
         // 内容すべてを削除しますが、よろしいですか？
         "\x93\xe0\x97\x65\x82\xb7\x82\xd7\x82\xc4\x82\xf0\x8d\xed\x8f\x9c\x82\xb5\x82\xdc\x82"
         "\xb7\x82\xaa\x81\x41\x82\xe6\x82\xeb\x82\xb5\x82\xa2\x82\xc5\x82\xb7\x82\xa9\x81\x48";
}

namespace {

constexpr ShortCut kVkInsert = 0x2D, kVkDelete = 0x2E;

struct ShortCutEntry {
  PhraseCommand command;
  ShortCut shortCut;
};
constexpr std::array<ShortCutEntry, 5> kShortCuts{{
    {PhraseCommand::AddBefore, kVkInsert},
    {PhraseCommand::AddAfter, kShortCutShift | kVkInsert},
    {PhraseCommand::AddChild, kShortCutCtrl | kVkInsert},
    {PhraseCommand::Copy, kShortCutCtrl | kShortCutAlt | 'C'},
    {PhraseCommand::Delete, kVkDelete},
}};

}  // namespace

bool PhraseMenuState::Enabled(PhraseCommand command) const {
  switch (command) {
    case PhraseCommand::Edit:
      return Edit;
    case PhraseCommand::AddBefore:
      return AddBefore;
    case PhraseCommand::AddAfter:
      return AddAfter;
    case PhraseCommand::AddChild:
      return AddChild;
    case PhraseCommand::Copy:
      return Copy;
    case PhraseCommand::Delete:
      return Delete;
    case PhraseCommand::AllExpand:
      return AllExpand;
    case PhraseCommand::AllCollapse:
      return AllCollapse;
  }
  return false;
}

std::optional<PhraseCommand> PhraseCommandForShortCut(ShortCut shortCut) {
  for (const auto& entry : kShortCuts) {
    if (entry.shortCut == shortCut) return entry.command;
  }
  return std::nullopt;
}

ShortCut PhraseCommandShortCut(PhraseCommand command) {
  for (const auto& entry : kShortCuts) {
    if (entry.command == command) return entry.shortCut;
  }
  return 0;
}

void PhraseEditor::MakeList(const std::vector<TypFixed>& items) {
  ViewUpdate update(nodes_.View());
  nodes_.Assign(ListToTree(items));
}

std::vector<TypFixed> PhraseEditor::TreeList() const {
  return TreeToList(nodes_.Tree());
}

PhraseMenuState PhraseEditor::PmnRMenuPopup() {
  PhraseMenuState s;
  if (nodes_.Empty()) {
    s.AddAfter = true;
    return s;
  }
  PhraseNode* selected = ui_.Selected();
  if (!selected) return s;
  s.Edit = s.AddBefore = s.AddAfter = s.AddChild = s.Copy = s.Delete = s.AllExpand = s.AllCollapse =
      true;
  s.AddChild = selected->text != kSeparatorTitle;
  ui_.Select(selected);
  return s;
}

bool PhraseEditor::RunCommand(PhraseCommand command) {
  if (!PmnRMenuPopup().Enabled(command)) return false;
  switch (command) {
    case PhraseCommand::Edit:
      DispListData();
      break;
    case PhraseCommand::AddBefore:
      RMenu_AddBeforeClick();
      break;
    case PhraseCommand::AddAfter:
      RMenu_AddAfterClick();
      break;
    case PhraseCommand::AddChild:
      RMenu_AddChildClick();
      break;
    case PhraseCommand::Copy:
      Copy1Click();
      break;
    case PhraseCommand::Delete:
      RMenu_DeleteClick();
      break;
    case PhraseCommand::AllExpand:
      RMenu_AllExpandClick();
      break;
    case PhraseCommand::AllCollapse:
      RMenu_AllCollapseClick();
      break;
  }
  return true;
}

void PhraseEditor::DispListData() {
  PhraseNode* node = ui_.Selected();
  if (!node) return;
  TypFixed item;
  item.Title = node->text;
  item.Data = node->Data();
  item.HasChildren = node->HasChildren();
  const std::optional<TypFixed> edited = ui_.ShowItemDialog(item);
  if (!edited) return;
  if (item.HasChildren && edited->Title == kSeparatorTitle) {
    ui_.ShowError(kSeparatorRefusal);
    return;
  }
  ViewUpdate update(nodes_.View());
  node->SetData(edited->Data);
  nodes_.SetText(*node, edited->Title);
}

void PhraseEditor::AddNew(PhraseNode& node) {
  node.SetData(SjisString());
  ui_.Select(&node);
  DispListData();
}

void PhraseEditor::RMenu_AddBeforeClick() {
  PhraseNode* selected = ui_.Selected();
  AddNew(selected ? nodes_.Insert(selected, kNewItemTitle) : nodes_.Add(nullptr, kNewItemTitle));
}

void PhraseEditor::RMenu_AddAfterClick() {
  PhraseNode* selected = ui_.Selected();
  if (!selected) {
    AddNew(nodes_.Add(nullptr, kNewItemTitle));
    return;
  }
  const auto& siblings = selected->Parent()->Children();
  size_t next = selected->IndexInParent() + 1;
  AddNew(next < siblings.size() ? nodes_.Insert(siblings[next].get(), kNewItemTitle)
                                : nodes_.Add(selected, kNewItemTitle));
}

void PhraseEditor::RMenu_AddChildClick() {
  PhraseNode* selected = ui_.Selected();
  if (!selected) return;
  AddNew(nodes_.AddChild(selected, kNewItemTitle));
}

void PhraseEditor::Copy1Click() {
  PhraseNode* selected = ui_.Selected();
  if (!selected) return;
  PhraseNode* parent = selected->Parent();
  size_t next = selected->IndexInParent() + 1;
  ViewUpdate update(nodes_.View());
  if (next < parent->Children().size())
    nodes_.CopyNode(*selected, parent->Children()[next].get(), NodeAttachMode::Insert);
  else
    nodes_.CopyNode(*selected, parent->IsRoot() ? nullptr : parent, NodeAttachMode::AddChild);
  ui_.Select(selected);
}

void PhraseEditor::RMenu_DeleteClick() {
  PhraseNode* selected = ui_.Selected();
  if (!selected) return;
  if (selected->HasChildren() && !ui_.Confirm(DeleteSubmenuQuestion(selected->text))) return;
  nodes_.Delete(*selected);
}

void PhraseEditor::SetAllExpanded(bool expanded) {
  ViewUpdate update(nodes_.View());
  nodes_.Tree().ForEachPreOrder([&](const PhraseNode& node, int32_t) {
    if (node.HasChildren()) nodes_.View().SetExpanded(node, expanded);
  });
}

bool PhraseEditor::TrlFixedDragDrop(PhraseNode* target) {
  PhraseNode* dragged = ui_.Selected();
  if (!dragged || !target || target == dragged) return false;
  if (target->IsInSubtreeOf(*dragged)) {
    ui_.ShowError(kMoveIntoOwnSubmenuRefusal);
    return false;
  }
  ViewUpdate update(nodes_.View());
  nodes_.MoveTo(*dragged, target, NodeAttachMode::Insert);
  ui_.Select(dragged);
  return true;
}

}  // namespace qb
