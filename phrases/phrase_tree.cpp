#include "phrases/phrase_tree.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace qb {

PhraseNode::~PhraseNode() {
  std::vector<std::unique_ptr<PhraseNode>> pending = std::move(children_);
  while (!pending.empty()) {
    std::unique_ptr<PhraseNode> node = std::move(pending.back());
    pending.pop_back();
    for (auto& child : node->children_) pending.push_back(std::move(child));
    node->children_.clear();
  }
}

int32_t PhraseNode::Depth() const {
  int32_t depth = -1;
  for (const PhraseNode* p = parent_; p; p = p->parent_) ++depth;
  return depth;
}

size_t PhraseNode::IndexInParent() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  auto it = std::find_if(siblings.begin(), siblings.end(),
                         [this](const std::unique_ptr<PhraseNode>& n) { return n.get() == this; });
  return static_cast<size_t>(it - siblings.begin());
}

bool PhraseNode::IsInSubtreeOf(const PhraseNode& other) const {
  for (const PhraseNode* p = this; p; p = p->parent_) {
    if (p == &other) return true;
  }
  return false;
}

const SjisString& PhraseNode::Data() const {
  static const SjisString kEmpty;
  return columns.empty() ? kEmpty : columns[0];
}

void PhraseNode::SetData(SjisString data) {
  if (columns.empty()) columns.emplace_back();
  columns[0] = std::move(data);
}

PhraseTree::PhraseTree() : root_(std::make_unique<PhraseNode>()) {}

size_t PhraseTree::Size() const {
  size_t n = 0;
  ForEachPreOrder([&n](const PhraseNode&, int32_t) { ++n; });
  return n;
}

PhraseNode& PhraseTree::Insert(PhraseNode& parent, size_t index, SjisString text, SjisString data) {
  auto node = std::make_unique<PhraseNode>();
  node->id_ = nextId_++;
  node->text = std::move(text);
  node->columns.push_back(std::move(data));
  return Attach(parent, index, std::move(node));
}

std::unique_ptr<PhraseNode> PhraseTree::Detach(PhraseNode& node) {
  if (node.IsRoot()) throw std::logic_error("the root of a phrase tree cannot be detached");
  auto& siblings = node.parent_->children_;
  auto it = siblings.begin() + static_cast<std::ptrdiff_t>(node.IndexInParent());
  std::unique_ptr<PhraseNode> owned = std::move(*it);
  siblings.erase(it);
  owned->parent_ = nullptr;
  return owned;
}

PhraseNode& PhraseTree::Attach(PhraseNode& parent, size_t index,
                               std::unique_ptr<PhraseNode> subtree) {
  if (!subtree) throw std::logic_error("no subtree to attach");
  if (subtree->id_ == 0) subtree->id_ = nextId_++;
  auto& siblings = parent.children_;
  index = std::min(index, siblings.size());
  subtree->parent_ = &parent;
  PhraseNode& placed = *subtree;
  siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), std::move(subtree));
  return placed;
}

PhraseNode* PhraseTree::Find(PhraseNodeId id) {
  const PhraseNode* found = nullptr;
  ForEachPreOrder([&](const PhraseNode& node, int32_t) {
    if (node.id_ == id) found = &node;
  });
  return const_cast<PhraseNode*>(found);
}

PhraseTree ListToTree(const std::vector<TypFixed>& items) {
  PhraseTree tree;
  PhraseNode* previous = nullptr;
  int32_t previousDepth = -1;
  for (const TypFixed& item : items) {
    PhraseNode* parent;
    int32_t depth;
    if (!previous) {
      parent = &tree.Root();
      depth = 0;
    } else if (previousDepth < item.Level) {
      parent = previous;
      depth = previousDepth + 1;
    } else {
      // Climb to the ancestor at the item's level; the new node becomes its next sibling.
      PhraseNode* reached = previous;
      depth = previousDepth;
      while (depth > item.Level && depth > 0) {
        reached = reached->Parent();
        --depth;
      }
      parent = reached->Parent();
    }
    previous = &tree.Append(*parent, item.Title, item.Data);
    previousDepth = depth;
  }
  return tree;
}

std::vector<TypFixed> TreeToList(const PhraseTree& tree) {
  std::vector<TypFixed> items;
  tree.ForEachPreOrder([&items](const PhraseNode& node, int32_t depth) {
    items.push_back(TypFixed{node.text, node.Data(), depth, node.HasChildren()});
  });
  return items;
}

}  // namespace qb
