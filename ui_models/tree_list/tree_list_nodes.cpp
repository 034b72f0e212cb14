#include "ui_models/tree_list/tree_list_nodes.h"

#include <utility>

namespace qb {

NodeAttachMode AttachModeFromInt(int mode) {
  return mode >= 0 && mode <= 3 ? static_cast<NodeAttachMode>(mode) : NodeAttachMode::Insert;
}

void* TSubItems::NodeData() const {
  auto it = nodes_.nodeData_.find(node_.Id());
  return it == nodes_.nodeData_.end() ? nullptr : it->second;
}

// The tree list never sorts, so storing the pointer is all there is to do.
void TSubItems::SetNodeData(void* data) {
  if (data)
    nodes_.nodeData_[node_.Id()] = data;
  else
    nodes_.nodeData_.erase(node_.Id());
}

void TSubItems::Assign(const TSubItems& source) {
  if (&source.node_ == &node_) return;
  node_.columns = source.node_.columns;
  SetNodeData(source.NodeData());
}

TNodesIF::Place TNodesIF::PlaceOf(PhraseNode* reference, NodeAttachMode mode) {
  PhraseNode& root = tree_.Root();
  switch (mode) {
    case NodeAttachMode::Add:
      return {reference ? reference->Parent() : &root, SIZE_MAX};
    case NodeAttachMode::AddFirst:
      return {reference ? reference->Parent() : &root, 0};
    case NodeAttachMode::AddChild:
      return {reference ? reference : &root, SIZE_MAX};
    case NodeAttachMode::AddChildFirst:
      return {reference ? reference : &root, 0};
    case NodeAttachMode::Insert:
    default:
      if (!reference) return {&root, SIZE_MAX};
      return {reference->Parent(), reference->IndexInParent()};
  }
}

PhraseNode& TNodesIF::Create(Place place, SjisString text, void* data) {
  PhraseNode& node = tree_.Insert(*place.parent, place.index, std::move(text), SjisString());
  node.columns.clear();
  if (data) nodeData_[node.Id()] = data;
  view_.NodeInserted(node);
  return node;
}

PhraseNode& TNodesIF::AddObject(PhraseNode* node, SjisString text, void* data) {
  return Create(PlaceOf(node, NodeAttachMode::Add), std::move(text), data);
}
PhraseNode& TNodesIF::AddObjectFirst(PhraseNode* node, SjisString text, void* data) {
  return Create(PlaceOf(node, NodeAttachMode::AddFirst), std::move(text), data);
}
PhraseNode& TNodesIF::AddChildObject(PhraseNode* parent, SjisString text, void* data) {
  return Create(PlaceOf(parent, NodeAttachMode::AddChild), std::move(text), data);
}
PhraseNode& TNodesIF::AddChildObjectFirst(PhraseNode* parent, SjisString text, void* data) {
  return Create(PlaceOf(parent, NodeAttachMode::AddChildFirst), std::move(text), data);
}
PhraseNode& TNodesIF::InsertObject(PhraseNode* node, SjisString text, void* data) {
  return Create(PlaceOf(node, NodeAttachMode::Insert), std::move(text), data);
}

void TNodesIF::AssignNode(PhraseNode& source, PhraseNode& destination) {
  if (&source == &destination) return;
  destination.text = source.text;
  SubItems(destination).Assign(SubItems(source));
  view_.NodeChanged(destination);
  view_.SetExpanded(destination, view_.IsExpanded(source));
}

bool TNodesIF::CopyNode(PhraseNode& source, PhraseNode* reference, NodeAttachMode mode) {
  if (reference && reference->IsInSubtreeOf(source)) return false;
  struct Pair {
    PhraseNode* source;
    PhraseNode* copy;
  };
  PhraseNode& top = Create(PlaceOf(reference, mode), SjisString(), nullptr);
  AssignNode(source, top);
  // Iterative, since a tree read from a list may nest as deep as the list is long. The copies
  // never land inside the source's subtree, so walking it while adding is safe.
  std::vector<Pair> pending{{&source, &top}};
  std::vector<Pair> parents;
  while (!pending.empty()) {
    Pair p = pending.back();
    pending.pop_back();
    if (p.source->HasChildren()) parents.push_back(p);
    for (const auto& child : p.source->Children()) {
      PhraseNode& copy = Create({p.copy, SIZE_MAX}, SjisString(), nullptr);
      AssignNode(*child, copy);
      pending.push_back({child.get(), &copy});
    }
  }
  // A row can open only once it has children.
  for (const Pair& p : parents) view_.SetExpanded(*p.copy, view_.IsExpanded(*p.source));
  return true;
}

bool TNodesIF::MoveTo(PhraseNode& node, PhraseNode* reference, NodeAttachMode mode) {
  if (reference && reference->IsInSubtreeOf(node)) return false;
  std::vector<PhraseNode*> expanded;
  std::vector<PhraseNode*> walk{&node};
  while (!walk.empty()) {
    PhraseNode* n = walk.back();
    walk.pop_back();
    if (n->HasChildren() && view_.IsExpanded(*n)) expanded.push_back(n);
    for (const auto& child : n->Children()) walk.push_back(child.get());
  }
  view_.NodeRemoving(node);
  std::unique_ptr<PhraseNode> subtree = tree_.Detach(node);
  Place place = PlaceOf(reference, mode);
  tree_.Attach(*place.parent, place.index, std::move(subtree));
  ShowSubtree(node);
  for (PhraseNode* n : expanded) view_.SetExpanded(*n, true);
  return true;
}

void TNodesIF::Delete(PhraseNode& node) {
  view_.NodeRemoving(node);
  ForgetSubtree(node);
  tree_.Remove(node);
}

void TNodesIF::SetText(PhraseNode& node, SjisString text) {
  node.text = std::move(text);
  view_.NodeChanged(node);
}

void TNodesIF::Assign(PhraseTree tree) {
  view_.Cleared();
  nodeData_.clear();
  tree_ = std::move(tree);
  for (const auto& top : tree_.Root().Children()) ShowSubtree(*top);
}

void TNodesIF::ShowSubtree(const PhraseNode& top) {
  std::vector<const PhraseNode*> pending{&top};
  while (!pending.empty()) {
    const PhraseNode* n = pending.back();
    pending.pop_back();
    view_.NodeInserted(*n);
    // Children in reverse onto the stack, so that they are shown first to last.
    for (auto it = n->Children().rbegin(); it != n->Children().rend(); ++it)
      pending.push_back(it->get());
  }
}

void TNodesIF::ForgetSubtree(const PhraseNode& top) {
  if (nodeData_.empty()) return;
  std::vector<const PhraseNode*> pending{&top};
  while (!pending.empty()) {
    const PhraseNode* n = pending.back();
    pending.pop_back();
    nodeData_.erase(n->Id());
    for (const auto& child : n->Children()) pending.push_back(child.get());
  }
}

}  // namespace qb
