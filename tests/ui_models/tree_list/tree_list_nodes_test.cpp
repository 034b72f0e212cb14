#include "ui_models/tree_list/tree_list_nodes.h"

#include <gtest/gtest.h>

#include "tests/ui_models/tree_list/fake_tree_view.h"

namespace qb {
namespace {

using testing::FakeTreeView;
using testing::ItemsFromOutline;
using testing::ModelOutline;
using testing::Shape;

struct Fixture {
  FakeTreeView view;
  TNodesIF nodes{view};
  explicit Fixture(const std::string& outline) {
    nodes.Assign(ListToTree(ItemsFromOutline(outline)));
  }
  PhraseNode& Node(const std::string& text) {
    PhraseNode* found = nullptr;
    nodes.Tree().ForEachPreOrder([&](const PhraseNode& n, int32_t) {
      if (n.text == text) found = const_cast<PhraseNode*>(&n);
    });
    EXPECT_NE(found, nullptr) << text;
    return *found;
  }
  std::string Outline() {
    std::string model = ModelOutline(nodes.Tree().Root());
    EXPECT_EQ(Shape(view.Outline()), model) << "view and model differ";
    return model;
  }
};

TEST(TNodesIF, CreatesNodesAtTheirAttachPlaces) {
  struct Case {
    const char* name;
    const char* reference;  // null: none
    std::string (*create)(TNodesIF&, PhraseNode*);
    const char* expected;
  };
  auto add = [](TNodesIF& n, PhraseNode* r) { return n.Add(r, "N").text; };
  auto addFirst = [](TNodesIF& n, PhraseNode* r) { return n.AddFirst(r, "N").text; };
  auto addChild = [](TNodesIF& n, PhraseNode* r) { return n.AddChild(r, "N").text; };
  auto addChildFirst = [](TNodesIF& n, PhraseNode* r) { return n.AddChildFirst(r, "N").text; };
  auto insert = [](TNodesIF& n, PhraseNode* r) { return n.Insert(r, "N").text; };
  const Case cases[] = {
      {"Add", "C", add, "A,B(C,D,N),E"},
      {"Add none", nullptr, add, "A,B(C,D),E,N"},
      {"AddFirst", "D", addFirst, "A,B(N,C,D),E"},
      {"AddFirst none", nullptr, addFirst, "N,A,B(C,D),E"},
      {"AddChild", "A", addChild, "A(N),B(C,D),E"},
      {"AddChild none", nullptr, addChild, "A,B(C,D),E,N"},
      {"AddChildFirst", "B", addChildFirst, "A,B(N,C,D),E"},
      {"AddChildFirst none", nullptr, addChildFirst, "N,A,B(C,D),E"},
      {"Insert", "D", insert, "A,B(C,N,D),E"},
      {"Insert top", "B", insert, "A,N,B(C,D),E"},
      {"Insert none", nullptr, insert, "A,B(C,D),E,N"},
  };
  for (const auto& c : cases) {
    Fixture f("A,B(C,D),E");
    EXPECT_EQ(c.create(f.nodes, c.reference ? &f.Node(c.reference) : nullptr), "N");
    EXPECT_EQ(f.Outline(), c.expected) << c.name;
    EXPECT_TRUE(f.Node("N").columns.empty()) << c.name << ": a new node's column list is empty";
  }
}

TEST(TNodesIF, AttachModesFromNumbers) {
  EXPECT_EQ(AttachModeFromInt(0), NodeAttachMode::Add);
  EXPECT_EQ(AttachModeFromInt(3), NodeAttachMode::AddChildFirst);
  EXPECT_EQ(AttachModeFromInt(4), NodeAttachMode::Insert);
  EXPECT_EQ(AttachModeFromInt(-1), NodeAttachMode::Insert);
  EXPECT_EQ(AttachModeFromInt(99), NodeAttachMode::Insert);
}

TEST(TNodesIF, CopyNodeCopiesTheSubtreeWithStringsDataAndExpansion) {
  Fixture f("A(B(C),D),E");
  int tag = 7;
  f.nodes.SubItems(f.Node("A")).SetNodeData(&tag);
  f.Node("B").columns = {"b0", "b1"};
  PhraseNodeId originalB = f.Node("B").Id();
  f.view.SetExpanded(f.Node("A"), true);
  ASSERT_TRUE(f.nodes.CopyNode(f.Node("A"), &f.Node("E"), NodeAttachMode::Insert));
  EXPECT_EQ(f.Outline(), "A(B(C),D),A(B(C),D),E");
  EXPECT_EQ(f.view.Outline(), "+A(B(C),D),+A(B(C),D),E") << "the copy opens like its source";
  const PhraseNode& copy = *f.nodes.Tree().Root().Children()[1];
  EXPECT_EQ(f.nodes.SubItems(const_cast<PhraseNode&>(copy)).NodeData(), &tag);
  EXPECT_EQ(copy.Children()[0]->columns, (std::vector<SjisString>{"b0", "b1"}));
  EXPECT_EQ(copy.Children()[0]->Children()[0]->Data(), "d:C");
  EXPECT_NE(copy.Children()[0]->Id(), originalB);
}

TEST(TNodesIF, CopyNodeRefusesTheSourceAndItsSubtreeAsReference) {
  for (const char* reference : {"A", "B", "C"}) {
    for (int mode = 0; mode <= 4; ++mode) {
      Fixture f("A(B(C)),E");
      int before = f.view.inserted;
      EXPECT_FALSE(f.nodes.CopyNode(f.Node("A"), &f.Node(reference), AttachModeFromInt(mode)))
          << reference << " mode " << mode;
      EXPECT_EQ(f.Outline(), "A(B(C)),E");
      EXPECT_EQ(f.view.inserted, before);
    }
  }
}

TEST(TNodesIF, CopyBeforeTheNextSiblingLandsRightAfterTheSource) {
  Fixture f("A,B(C),D");
  EXPECT_TRUE(f.nodes.CopyNode(f.Node("B"), &f.Node("D"), NodeAttachMode::Insert));
  EXPECT_EQ(f.Outline(), "A,B(C),B(C),D");
  Fixture g("A,B(C),D");
  EXPECT_TRUE(g.nodes.CopyNode(g.Node("A"), &g.Node("C"), NodeAttachMode::AddChild));
  EXPECT_EQ(g.Outline(), "A,B(C(A)),D");
}

// Counts only: the deep chain below would make a row-building fake recurse.
struct CountingView : TreeViewPort {
  void NodeInserted(const PhraseNode&) override { ++rows; }
  void NodeRemoving(const PhraseNode&) override {}
  void NodeChanged(const PhraseNode&) override {}
  void Cleared() override { rows = 0; }
  bool IsExpanded(const PhraseNode&) override { return false; }
  void SetExpanded(const PhraseNode&, bool) override {}
  void BeginUpdate() override {}
  void EndUpdate() override {}
  size_t rows = 0;
};

TEST(TNodesIF, CopiesAndMovesADeepChainWithoutRecursion) {
  std::vector<TypFixed> chain;
  for (int i = 0; i < 100000; ++i) chain.push_back({"n", "", i, false});
  CountingView view;
  TNodesIF nodes(view);
  nodes.Assign(ListToTree(chain));
  ASSERT_EQ(view.rows, 100000u);
  PhraseNode& top = *nodes.Tree().Root().Children()[0];
  ASSERT_TRUE(nodes.CopyNode(top, nullptr, NodeAttachMode::AddChild));
  EXPECT_EQ(nodes.Tree().Size(), 200000u);
  EXPECT_EQ(view.rows, 200000u);
  PhraseNode& copy = *nodes.Tree().Root().Children()[1];
  ASSERT_TRUE(nodes.MoveTo(copy, &top, NodeAttachMode::Insert));
  EXPECT_EQ(nodes.Tree().Root().Children()[0].get(), &copy);
  nodes.Delete(top);
  EXPECT_EQ(nodes.Tree().Size(), 100000u);
}

TEST(TNodesIF, MoveKeepsTheExpansionOfTheMovedRows) {
  Fixture f("A(B(C),D),E");
  f.view.SetExpanded(f.Node("A"), true);
  f.view.SetExpanded(f.Node("B"), true);
  ASSERT_TRUE(f.nodes.MoveTo(f.Node("B"), &f.Node("E"), NodeAttachMode::Insert));
  EXPECT_EQ(f.view.Outline(), "+A(D),+B(C),E");
  EXPECT_EQ(f.Outline(), "A(D),B(C),E");
  EXPECT_FALSE(f.nodes.MoveTo(f.Node("A"), &f.Node("D"), NodeAttachMode::Insert));
  EXPECT_EQ(f.Outline(), "A(D),B(C),E");
}

TEST(TNodesIF, AssignNodeAndSubItems) {
  Fixture f("A,B");
  int tag = 1;
  f.Node("A").columns = {"x", "y"};
  f.nodes.SubItems(f.Node("A")).SetNodeData(&tag);
  f.nodes.AssignNode(f.Node("A"), f.Node("B"));
  EXPECT_EQ(f.nodes.Tree().Root().Children()[1]->text, "A");
  EXPECT_EQ(f.nodes.Tree().Root().Children()[1]->columns, (std::vector<SjisString>{"x", "y"}));
  TSubItems second = f.nodes.SubItems(*f.nodes.Tree().Root().Children()[1]);
  EXPECT_EQ(second.NodeData(), &tag);
  EXPECT_EQ(&second.OwnerNode(), f.nodes.Tree().Root().Children()[1].get());

  // From a plain list only the strings come.
  second.SetNodeData(nullptr);
  second.Assign(std::vector<SjisString>{"z"});
  EXPECT_EQ(second.Strings(), std::vector<SjisString>{"z"});
  EXPECT_EQ(second.NodeData(), nullptr);
}

TEST(TNodesIF, DeleteForgetsNodeDataOfTheSubtree) {
  Fixture f("A(B),C");
  int tag = 1;
  PhraseNodeId idB = f.Node("B").Id();
  f.nodes.SubItems(f.Node("B")).SetNodeData(&tag);
  f.nodes.Delete(f.Node("A"));
  EXPECT_EQ(f.Outline(), "C");
  EXPECT_EQ(f.nodes.Tree().Find(idB), nullptr);
  // A node made later never inherits a removed node's data.
  EXPECT_EQ(f.nodes.SubItems(f.nodes.Add(nullptr, "D")).NodeData(), nullptr);
}

}  // namespace
}  // namespace qb
