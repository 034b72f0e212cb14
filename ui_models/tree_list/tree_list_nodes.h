// The node collection of the tree list: a PhraseTree whose every change is mirrored to the tree
// view that shows it, with the column strings (TSubItems) and caller data of each node.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "phrases/phrase_tree.h"
#include "text/sjis.h"

namespace qb {

// Where a node goes relative to a reference node. With no reference, "sibling" and "child"
// both mean the top level.
enum class NodeAttachMode : int {
  Add = 0,            // last sibling of the reference
  AddFirst = 1,       // first sibling of the reference
  AddChild = 2,       // last child of the reference
  AddChildFirst = 3,  // first child of the reference
  Insert = 4,         // immediately before the reference (any other number means this too)
};
NodeAttachMode AttachModeFromInt(int mode);

// The tree view that shows the collection. The collection calls it after every change, so the
// view only mirrors; it never changes the tree itself.
class TreeViewPort {
 public:
  virtual ~TreeViewPort() = default;
  // The node now stands in the tree at its place (its parent and previous sibling are shown);
  // the view adds one row for it, collapsed. Children follow with their own calls.
  virtual void NodeInserted(const PhraseNode& node) = 0;
  // The node and its subtree are about to leave the tree (deleted or moved).
  virtual void NodeRemoving(const PhraseNode& node) = 0;
  // The node's text changed.
  virtual void NodeChanged(const PhraseNode& node) = 0;
  // Every row is gone.
  virtual void Cleared() = 0;
  virtual bool IsExpanded(const PhraseNode& node) = 0;
  virtual void SetExpanded(const PhraseNode& node, bool expanded) = 0;
  // The update bracket: no repaint between the two.
  virtual void BeginUpdate() = 0;
  virtual void EndUpdate() = 0;
};

// The update bracket as a scope.
class ViewUpdate {
 public:
  explicit ViewUpdate(TreeViewPort& view) : view_(view) { view_.BeginUpdate(); }
  ~ViewUpdate() { view_.EndUpdate(); }
  ViewUpdate(const ViewUpdate&) = delete;
  ViewUpdate& operator=(const ViewUpdate&) = delete;

 private:
  TreeViewPort& view_;
};

class TNodesIF;

// The column list of one node: string k is the text of header column k + 1.
class TSubItems {
 public:
  TSubItems(TNodesIF& nodes, PhraseNode& node) : nodes_(nodes), node_(node) {}
  PhraseNode& OwnerNode() const { return node_; }
  std::vector<SjisString>& Strings() const { return node_.columns; }
  void* NodeData() const;
  void SetNodeData(void* data);
  // Strings and NodeData from another node's list; strings only from a plain list.
  void Assign(const TSubItems& source);
  void Assign(const std::vector<SjisString>& strings) { node_.columns = strings; }

 private:
  TNodesIF& nodes_;
  PhraseNode& node_;
};

class TNodesIF {
 public:
  explicit TNodesIF(TreeViewPort& view) : view_(view) {}

  PhraseTree& Tree() { return tree_; }
  const PhraseTree& Tree() const { return tree_; }
  bool Empty() const { return tree_.Empty(); }
  TreeViewPort& View() { return view_; }

  // Each creates a node with the text and an empty column list at its place and returns it.
  // A null node means the top level.
  PhraseNode& Add(PhraseNode* node, SjisString text) { return AddObject(node, text, nullptr); }
  PhraseNode& AddObject(PhraseNode* node, SjisString text, void* data);
  PhraseNode& AddFirst(PhraseNode* node, SjisString text) {
    return AddObjectFirst(node, text, nullptr);
  }
  PhraseNode& AddObjectFirst(PhraseNode* node, SjisString text, void* data);
  PhraseNode& AddChild(PhraseNode* parent, SjisString text) {
    return AddChildObject(parent, text, nullptr);
  }
  PhraseNode& AddChildObject(PhraseNode* parent, SjisString text, void* data);
  PhraseNode& AddChildFirst(PhraseNode* parent, SjisString text) {
    return AddChildObjectFirst(parent, text, nullptr);
  }
  PhraseNode& AddChildObjectFirst(PhraseNode* parent, SjisString text, void* data);
  PhraseNode& Insert(PhraseNode* node, SjisString text) {
    return InsertObject(node, text, nullptr);
  }
  PhraseNode& InsertObject(PhraseNode* node, SjisString text, void* data);

  TSubItems SubItems(PhraseNode& node) { return TSubItems(*this, node); }

  // The destination takes the source's text, display state, strings and NodeData.
  void AssignNode(PhraseNode& source, PhraseNode& destination);
  // Copies the source with its whole subtree to the place given by mode relative to reference.
  // False, copying nothing, when the reference is the source or lies inside its subtree.
  bool CopyNode(PhraseNode& source, PhraseNode* reference, NodeAttachMode mode);
  // Moves a node with its subtree, keeping the expansion of its rows. False, moving nothing,
  // when the destination is the node or lies inside its subtree.
  bool MoveTo(PhraseNode& node, PhraseNode* reference, NodeAttachMode mode);
  void Delete(PhraseNode& node);
  void SetText(PhraseNode& node, SjisString text);

  // Replaces every node by the tree given, all rows collapsed.
  void Assign(PhraseTree tree);
  void Clear() { Assign(PhraseTree()); }

 private:
  friend class TSubItems;
  struct Place {
    PhraseNode* parent;
    size_t index;
  };
  Place PlaceOf(PhraseNode* reference, NodeAttachMode mode);
  PhraseNode& Create(Place place, SjisString text, void* data);
  void ShowSubtree(const PhraseNode& top);
  void ForgetSubtree(const PhraseNode& top);

  TreeViewPort& view_;
  PhraseTree tree_;
  std::unordered_map<PhraseNodeId, void*> nodeData_;
};

}  // namespace qb
