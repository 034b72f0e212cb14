// The phrase tree that the editor shows and the popup is built from, and its conversions to and
// from the flat phrase list (FixedItems).
//
// A PhraseTree owns its nodes. A node's address and id stay the same for as long as it is in the
// tree, also across Detach/Attach (moves); they become invalid only when the node is destroyed.
// The tree has an invisible root; its children are the top-level nodes (depth 0).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "settings/typ_fixed.h"
#include "text/sjis.h"

namespace qb {

using PhraseNodeId = uint64_t;

class PhraseNode {
 public:
  PhraseNode() = default;
  PhraseNode(const PhraseNode&) = delete;
  PhraseNode& operator=(const PhraseNode&) = delete;
  // Takes deep subtrees apart without recursion.
  ~PhraseNode();

  SjisString text;                  // the item's Title
  std::vector<SjisString> columns;  // column values; column 0 is the item's Data

  PhraseNodeId Id() const { return id_; }
  // Null for the invisible root; the root for top-level nodes.
  PhraseNode* Parent() const { return parent_; }
  const std::vector<std::unique_ptr<PhraseNode>>& Children() const { return children_; }
  bool HasChildren() const { return !children_.empty(); }
  // 0 for a top-level node; -1 for the root.
  int32_t Depth() const;
  // Position among the parent's children (0 for the root).
  size_t IndexInParent() const;
  bool IsRoot() const { return parent_ == nullptr; }
  // True when this node is `other` or one of its descendants.
  bool IsInSubtreeOf(const PhraseNode& other) const;

  // Column 0, empty when there are no columns.
  const SjisString& Data() const;
  void SetData(SjisString data);

 private:
  friend class PhraseTree;
  PhraseNodeId id_ = 0;
  PhraseNode* parent_ = nullptr;
  std::vector<std::unique_ptr<PhraseNode>> children_;
};

class PhraseTree {
 public:
  PhraseTree();
  PhraseTree(PhraseTree&&) noexcept = default;
  PhraseTree& operator=(PhraseTree&&) noexcept = default;

  PhraseNode& Root() { return *root_; }
  const PhraseNode& Root() const { return *root_; }
  bool Empty() const { return root_->children_.empty(); }
  // Number of nodes, the root not counted.
  size_t Size() const;

  // Creates a node as child number `index` of parent (index past the end appends) and returns it.
  PhraseNode& Insert(PhraseNode& parent, size_t index, SjisString text, SjisString data);
  PhraseNode& Append(PhraseNode& parent, SjisString text, SjisString data) {
    return Insert(parent, SIZE_MAX, std::move(text), std::move(data));
  }

  // Takes a node with its subtree out of the tree; the node keeps its id and address.
  std::unique_ptr<PhraseNode> Detach(PhraseNode& node);
  // Puts a subtree taken from this tree by Detach back as child number `index` of parent.
  PhraseNode& Attach(PhraseNode& parent, size_t index, std::unique_ptr<PhraseNode> subtree);
  // Destroys a node and its subtree.
  void Remove(PhraseNode& node) { Detach(node); }

  // The node with this id, or null.
  PhraseNode* Find(PhraseNodeId id);

  // Every node but the root in pre-order (a node, then its children's subtrees, then its next
  // sibling), with the node's depth. Iterative: a list may nest as deep as it is long.
  template <typename F>
  void ForEachPreOrder(F&& visit) const {
    struct Frame {
      const PhraseNode* node;
      size_t next;
    };
    std::vector<Frame> stack{{root_.get(), 0}};
    while (!stack.empty()) {
      Frame& top = stack.back();
      if (top.next == top.node->children_.size()) {
        stack.pop_back();
        continue;
      }
      const PhraseNode& child = *top.node->children_[top.next++];
      visit(child, static_cast<int32_t>(stack.size() - 1));
      stack.push_back({&child, 0});
    }
  }

 private:
  std::unique_ptr<PhraseNode> root_;
  PhraseNodeId nextId_ = 1;
};

// Builds the tree from a pre-order list with levels. The first item goes to the top level
// whatever its Level; an item whose Level is above the previous node's depth becomes that node's
// last child (a jump of several levels nests one level only); otherwise it becomes the next
// sibling of the previous node's ancestor at its Level (a negative Level counts as 0).
// HasChildren is not read: the shape follows from the levels. Each node gets Title as its text
// and Data as column 0.
PhraseTree ListToTree(const std::vector<TypFixed>& items);

// One item per node in pre-order: Level is the node's depth, HasChildren whether it has children.
// The list always starts at level 0, rises by at most one, and has consistent child flags.
std::vector<TypFixed> TreeToList(const PhraseTree& tree);

}  // namespace qb
