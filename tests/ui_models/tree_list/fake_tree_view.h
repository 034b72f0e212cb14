// A tree view stand-in that builds its own rows from the collection's calls, as the real one
// does, so that tests can compare what is shown with the model.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui_models/tree_list/tree_list_nodes.h"

namespace qb::testing {

class FakeTreeView : public TreeViewPort {
 public:
  struct Row {
    const PhraseNode* node = nullptr;
    Row* parent = nullptr;
    bool expanded = false;
    std::vector<std::unique_ptr<Row>> children;
  };

  void NodeInserted(const PhraseNode& node) override {
    Row* parent = node.Parent()->IsRoot() ? &root_ : Find(node.Parent());
    ASSERT_NE(parent, nullptr) << "parent not shown before child " << node.text;
    size_t index = node.IndexInParent();
    ASSERT_LE(index, parent->children.size()) << "previous sibling not shown: " << node.text;
    auto row = std::make_unique<Row>();
    row->node = &node;
    row->parent = parent;
    parent->children.insert(parent->children.begin() + static_cast<std::ptrdiff_t>(index),
                            std::move(row));
    ++inserted;
  }
  void NodeRemoving(const PhraseNode& node) override {
    Row* row = Find(&node);
    ASSERT_NE(row, nullptr);
    Row* parent = row->parent;
    std::erase_if(parent->children,
                  [row](const std::unique_ptr<Row>& r) { return r.get() == row; });
    if (parent != &root_ && parent->children.empty()) parent->expanded = false;
    if (onRemoving) onRemoving(node);
  }
  void NodeChanged(const PhraseNode&) override { ++changed; }
  void Cleared() override { root_.children.clear(); }
  bool IsExpanded(const PhraseNode& node) override {
    Row* row = Find(&node);
    return row && row->expanded;
  }
  // Like the real control: a row without children does not open.
  void SetExpanded(const PhraseNode& node, bool expanded) override {
    Row* row = Find(&node);
    if (row && !row->children.empty()) row->expanded = expanded;
  }
  void BeginUpdate() override { ++depth; }
  void EndUpdate() override {
    ASSERT_GT(depth, 0);
    --depth;
  }

  // "A(B,C),D": text and children of every row, "+" in front of an open row.
  std::string Outline() const { return OutlineOf(root_); }

  std::function<void(const PhraseNode&)> onRemoving;
  int depth = 0;
  int inserted = 0;
  int changed = 0;

 private:
  Row* Find(const PhraseNode* node) { return FindIn(root_, node); }
  static Row* FindIn(Row& row, const PhraseNode* node) {
    for (auto& child : row.children) {
      if (child->node == node) return child.get();
      if (Row* r = FindIn(*child, node)) return r;
    }
    return nullptr;
  }
  static std::string OutlineOf(const Row& row) {
    std::string s;
    for (const auto& child : row.children) {
      if (!s.empty()) s += ",";
      s += (child->expanded ? "+" : "") + child->node->text;
      if (!child->children.empty()) s += "(" + OutlineOf(*child) + ")";
    }
    return s;
  }

  Row root_;
};

// The same outline from the model, without expansion marks.
inline std::string ModelOutline(const PhraseNode& parent) {
  std::string s;
  for (const auto& child : parent.Children()) {
    if (!s.empty()) s += ",";
    s += child->text;
    if (child->HasChildren()) s += "(" + ModelOutline(*child) + ")";
  }
  return s;
}

// Strips the "+" marks.
inline std::string Shape(std::string outline) {
  std::erase(outline, '+');
  return outline;
}

// Items from "A(B,C),D" with data "d:<title>".
std::vector<TypFixed> ItemsFromOutline(const std::string& outline);

}  // namespace qb::testing
