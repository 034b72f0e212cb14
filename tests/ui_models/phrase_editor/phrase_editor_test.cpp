#include "ui_models/phrase_editor/phrase_editor.h"

#include <gtest/gtest.h>

#include <functional>

#include "tests/support/sjis_text.h"
#include "tests/ui_models/tree_list/fake_tree_view.h"

namespace qb {
namespace {

using test::Sjis;

using testing::FakeTreeView;
using testing::ItemsFromOutline;
using testing::ModelOutline;
using testing::Shape;

const SjisString kNew = kNewItemTitle;

struct FakeUi : PhraseEditorUi {
  PhraseNode* selected = nullptr;
  int dialogs = 0;
  std::function<std::optional<TypFixed>(const TypFixed&)> dialog = [](const TypFixed&) {
    return std::optional<TypFixed>();
  };
  bool confirmAnswer = true;
  std::vector<SjisString> questions, errors;

  PhraseNode* Selected() override { return selected; }
  void Select(PhraseNode* node) override { selected = node; }
  std::optional<TypFixed> ShowItemDialog(const TypFixed& item) override {
    ++dialogs;
    return dialog(item);
  }
  bool Confirm(const SjisString& q) override {
    questions.push_back(q);
    return confirmAnswer;
  }
  void ShowError(const SjisString& m) override { errors.push_back(m); }
};

struct Editor {
  FakeTreeView view;
  TNodesIF nodes{view};
  FakeUi ui;
  PhraseEditor editor{nodes, ui};

  explicit Editor(const std::string& outline) {
    editor.MakeList(ItemsFromOutline(outline));
    // As in the real control, a removed row takes the selection with it.
    view.onRemoving = [this](const PhraseNode& node) {
      if (ui.selected && ui.selected->IsInSubtreeOf(node)) ui.selected = nullptr;
    };
  }
  PhraseNode* Node(const SjisString& text) {
    PhraseNode* found = nullptr;
    nodes.Tree().ForEachPreOrder([&](const PhraseNode& n, int32_t) {
      if (n.text == text && !found) found = const_cast<PhraseNode*>(&n);
    });
    return found;
  }
  void Select(const SjisString& text) {
    ui.selected = Node(text);
    ASSERT_NE(ui.selected, nullptr) << text;
  }
  // The dialog answers OK with this title and data.
  void AnswerOk(SjisString title, SjisString data) {
    ui.dialog = [title, data](const TypFixed& item) {
      TypFixed edited = item;
      edited.Title = title;
      edited.Data = data;
      return std::optional(edited);
    };
  }
  std::string Outline() {
    std::string model = ModelOutline(nodes.Tree().Root());
    EXPECT_EQ(Shape(view.Outline()), model) << "view and model differ";
    EXPECT_EQ(view.depth, 0) << "update bracket left open";
    return model;
  }
};

std::string Enabled(const PhraseMenuState& s) {
  std::string out;
  for (auto [on, name] : {std::pair{s.Edit, "Edit"},
                          {s.AddBefore, "AddBefore"},
                          {s.AddAfter, "AddAfter"},
                          {s.AddChild, "AddChild"},
                          {s.Copy, "Copy"},
                          {s.Delete, "Delete"},
                          {s.AllExpand, "AllExpand"},
                          {s.AllCollapse, "AllCollapse"}}) {
    if (on) out += std::string(out.empty() ? "" : " ") + name;
  }
  return out;
}

TEST(PhraseEditor, EnablingRules) {
  Editor empty("");
  EXPECT_EQ(Enabled(empty.editor.PmnRMenuPopup()), "AddAfter");

  Editor none("A,B");
  EXPECT_EQ(Enabled(none.editor.PmnRMenuPopup()), "");

  Editor some("A,-");
  some.Select("A");
  EXPECT_EQ(Enabled(some.editor.PmnRMenuPopup()),
            "Edit AddBefore AddAfter AddChild Copy Delete AllExpand AllCollapse");
  some.Select("-");
  EXPECT_EQ(Enabled(some.editor.PmnRMenuPopup()),
            "Edit AddBefore AddAfter Copy Delete AllExpand AllCollapse");
  EXPECT_EQ(some.ui.selected, some.Node("-")) << "the selected node stays selected";
}

TEST(PhraseEditor, ShortcutsApplyTheEnablingRulesFirst) {
  EXPECT_EQ(PhraseCommandForShortCut(0x2D), PhraseCommand::AddBefore);
  EXPECT_EQ(PhraseCommandForShortCut(kShortCutShift | 0x2D), PhraseCommand::AddAfter);
  EXPECT_EQ(PhraseCommandForShortCut(kShortCutCtrl | 0x2D), PhraseCommand::AddChild);
  EXPECT_EQ(PhraseCommandForShortCut(kShortCutCtrl | kShortCutAlt | 'C'), PhraseCommand::Copy);
  EXPECT_EQ(PhraseCommandForShortCut(0x2E), PhraseCommand::Delete);
  EXPECT_EQ(PhraseCommandForShortCut(kShortCutCtrl | 'C'), std::nullopt);
  EXPECT_EQ(PhraseCommandForShortCut(kShortCutShift | 0x2E), std::nullopt);
  EXPECT_EQ(PhraseCommandShortCut(PhraseCommand::Edit), 0);

  Editor none("A,B");
  for (auto command : {PhraseCommand::AddBefore, PhraseCommand::AddAfter, PhraseCommand::AddChild,
                       PhraseCommand::Copy, PhraseCommand::Delete})
    EXPECT_FALSE(none.editor.RunCommand(command));
  EXPECT_EQ(none.Outline(), "A,B");
  EXPECT_EQ(none.ui.dialogs, 0);

  Editor separator("A,-");
  separator.Select("-");
  EXPECT_FALSE(separator.editor.RunCommand(PhraseCommand::AddChild))
      << "a separator has no children";
  EXPECT_EQ(separator.Outline(), "A,-");
  EXPECT_TRUE(separator.editor.RunCommand(PhraseCommand::AddBefore));
  EXPECT_EQ(separator.Outline(), "A," + kNew + ",-");
}

TEST(PhraseEditor, EmptyTreeOffersAfterWhichMakesTheFirstItem) {
  Editor e("");
  e.AnswerOk("First", "x");
  EXPECT_TRUE(e.editor.RunCommand(PhraseCommand::AddAfter));
  EXPECT_EQ(e.ui.dialogs, 1);
  EXPECT_EQ(e.Outline(), "First");
  EXPECT_EQ(e.Node("First")->Data(), "x");
}

TEST(PhraseEditor, NewItemsGoBeforeAfterOrUnder) {
  struct Case {
    const char* select;  // null: none
    PhraseCommand command;
    std::string expected;
  };
  const Case cases[] = {
      {"C", PhraseCommand::AddBefore, "A,B(N,C,D),E"},
      {"B", PhraseCommand::AddBefore, "A,N,B(C,D),E"},
      {nullptr, PhraseCommand::AddBefore, "A,B(C,D),E,N"},
      {"C", PhraseCommand::AddAfter, "A,B(C,N,D),E"},
      {"D", PhraseCommand::AddAfter, "A,B(C,D,N),E"},
      {"E", PhraseCommand::AddAfter, "A,B(C,D),E,N"},
      {nullptr, PhraseCommand::AddAfter, "A,B(C,D),E,N"},
      {"B", PhraseCommand::AddChild, "A,B(C,D,N),E"},
      {"A", PhraseCommand::AddChild, "A(N),B(C,D),E"},
  };
  for (const auto& c : cases) {
    Editor e("A,B(C,D),E");
    if (c.select) e.Select(c.select);
    e.AnswerOk("N", "");
    switch (c.command) {
      case PhraseCommand::AddBefore:
        e.editor.RMenu_AddBeforeClick();
        break;
      case PhraseCommand::AddAfter:
        e.editor.RMenu_AddAfterClick();
        break;
      default:
        e.editor.RMenu_AddChildClick();
        break;
    }
    EXPECT_EQ(e.Outline(), c.expected) << (c.select ? c.select : "none");
    EXPECT_EQ(e.ui.selected, e.Node("N")) << "the new item is selected";
    EXPECT_EQ(e.ui.dialogs, 1);
  }
  Editor none("A");
  none.editor.RMenu_AddChildClick();
  EXPECT_EQ(none.Outline(), "A") << "a child needs a selected node";
}

TEST(PhraseEditor, CancellingTheNewItemsDialogKeepsTheItem) {
  Editor e("A");
  e.Select("A");
  e.editor.RMenu_AddAfterClick();
  EXPECT_EQ(e.Outline(), "A," + kNew);
  EXPECT_EQ(e.Node(kNew)->columns, std::vector<SjisString>{""}) << "exactly one, empty string";
  EXPECT_EQ(TreeToList(e.nodes.Tree())[1], (TypFixed{kNew, "", 0, false}));
}

TEST(PhraseEditor, EditGivesTheItemAndWritesBackOnOk) {
  Editor e("A(B),C");
  e.Select("A");
  e.ui.dialog = [](const TypFixed& item) {
    EXPECT_EQ(item.Title, "A");
    EXPECT_EQ(item.Data, "d:A");
    EXPECT_TRUE(item.HasChildren);
    TypFixed edited = item;
    edited.Title = "Z";
    edited.Data = "line1\r\nline2";
    return std::optional(edited);
  };
  e.editor.DispListData();
  EXPECT_EQ(e.Outline(), "Z(B),C");
  EXPECT_EQ(e.Node("Z")->Data(), "line1\r\nline2");
  EXPECT_EQ(e.view.changed, 1);

  e.Select("C");
  e.ui.dialog = [](const TypFixed&) { return std::optional<TypFixed>(); };
  e.editor.DispListData();
  EXPECT_EQ(e.Outline(), "Z(B),C") << "Cancel changes nothing";

  e.ui.selected = nullptr;
  e.editor.DispListData();
  EXPECT_EQ(e.ui.dialogs, 2) << "no dialog without a selection";
}

TEST(PhraseEditor, OnlyAChildlessItemBecomesASeparator) {
  Editor e("A(B),C");
  e.Select("A");
  e.AnswerOk("-", "new data");
  e.editor.DispListData();
  EXPECT_EQ(e.ui.errors, std::vector<SjisString>{kSeparatorRefusal});
  EXPECT_EQ(e.Outline(), "A(B),C");
  EXPECT_EQ(e.Node("A")->Data(), "d:A") << "the data is kept too";

  e.Select("C");
  e.editor.DispListData();
  EXPECT_EQ(e.Outline(), "A(B),-");
  EXPECT_EQ(e.ui.errors.size(), 1u);
}

TEST(PhraseEditor, CopyPlacesTheCopyRightAfterTheSource) {
  struct Case {
    const char* select;
    std::string expected;
  };
  const Case cases[] = {
      {"A", "A,A,B(C,D),E"},
      {"B", "A,B(C,D),B(C,D),E"},
      {"D", "A,B(C,D,D),E"},  // last of a submenu: appended to it
      {"E", "A,B(C,D),E,E"},  // last at the top
  };
  for (const auto& c : cases) {
    Editor e("A,B(C,D),E");
    e.Select(c.select);
    PhraseNode* source = e.ui.selected;
    EXPECT_TRUE(e.editor.RunCommand(PhraseCommand::Copy));
    EXPECT_EQ(e.Outline(), c.expected) << c.select;
    EXPECT_EQ(e.ui.selected, source) << "the selection stays on the source";
  }
}

TEST(PhraseEditor, DeleteAsksOnlyForASubmenu) {
  Editor e("A(B),C");
  e.Select("C");
  e.editor.RMenu_DeleteClick();
  EXPECT_TRUE(e.ui.questions.empty());
  EXPECT_EQ(e.Outline(), "A(B)");

  e.Select("A");
  e.ui.confirmAnswer = false;
  e.editor.RMenu_DeleteClick();
  ASSERT_EQ(e.ui.questions.size(), 1u);
  EXPECT_EQ(e.ui.questions[0], DeleteSubmenuQuestion("A"));
  EXPECT_EQ(e.Outline(), "A(B)") << "Cancel keeps it";

  e.ui.confirmAnswer = true;
  e.editor.RMenu_DeleteClick();
  EXPECT_EQ(e.Outline(), "");
}

TEST(PhraseEditor, DeleteQuestionNamesTheItem) {
  EXPECT_EQ(DeleteSubmenuQuestion("SQL"),
            Sjis("項目 「SQL」 はサブメニューです。内容すべてを削除しますが、よろしいですか？"));
}

TEST(PhraseEditor, DragMovesBeforeTheTargetAndRefusesTheOwnSubtree) {
  struct Case {
    const char* dragged;
    const char* target;  // null: not over a node
    std::string expected;
    bool refused;
  };
  const Case cases[] = {
      {"E", "A", "E(F),A,B(C,D)", false},     {"A", "E", "B(C,D),A,E(F)", false},
      {"A", "F", "B(C,D),E(A,F)", false},  // takes the target's level
      {"C", "D", "A,B(C,D),E(F)", false},  // already there
      {"B", "C", "A,B(C,D),E(F)", true},      {"B", "B", "A,B(C,D),E(F)", false},
      {"B", nullptr, "A,B(C,D),E(F)", false},
  };
  for (const auto& c : cases) {
    Editor e("A,B(C,D),E(F)");
    e.Select(c.dragged);
    PhraseNode* dragged = e.ui.selected;
    e.editor.TrlFixedDragDrop(c.target ? e.Node(c.target) : nullptr);
    EXPECT_EQ(e.Outline(), c.expected) << c.dragged << " onto " << (c.target ? c.target : "none");
    EXPECT_EQ(e.ui.errors.size(), c.refused ? 1u : 0u);
    if (c.refused) {
      EXPECT_EQ(e.ui.errors[0], kMoveIntoOwnSubmenuRefusal);
    }
    EXPECT_EQ(e.ui.selected, dragged);
  }
}

TEST(PhraseEditor, ExpandAndCollapseAll) {
  Editor e("A(B(C)),D,E(F)");
  e.editor.RMenu_AllExpandClick();
  EXPECT_EQ(e.view.Outline(), "+A(+B(C)),D,+E(F)");
  e.editor.RMenu_AllCollapseClick();
  EXPECT_EQ(e.view.Outline(), "A(B(C)),D,E(F)");
  EXPECT_EQ(e.view.depth, 0);
}

TEST(PhraseEditor, ListRoundTripThroughTheEditor) {
  std::vector<TypFixed> items = {
      {"SQL", "", 0, true}, {"SELECT", "SELECT *\r\nFROM", 1, false}, {"-", "kept", 0, false}};
  Editor e("");
  e.editor.MakeList(items);
  EXPECT_EQ(e.view.Outline(), "SQL(SELECT),-") << "all rows start collapsed";
  EXPECT_EQ(e.editor.TreeList(), items);
  e.editor.MakeList({});
  EXPECT_EQ(e.Outline(), "");
  EXPECT_TRUE(e.editor.TreeList().empty());
}

}  // namespace
}  // namespace qb
