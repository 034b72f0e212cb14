#include "ui_models/tree_list/tree_list_paint.h"

#include <gtest/gtest.h>

#include "ui_models/tree_list/tree_list_tooltip.h"

namespace qb {
namespace {

TEST(TreeListPaint, TitleIsCutFivePixelsBeforeTheColumnEdge) {
  const PixelRect label{40, 10, 200, 26};
  EXPECT_FALSE(PlanTitle(label, 205, {}).overflows) << "ends exactly at the limit";
  TitlePaint p = PlanTitle(label, 204, {});
  ASSERT_TRUE(p.overflows);
  EXPECT_EQ(p.fillRect, label);
  EXPECT_EQ(p.highlightRect, (PixelRect{40, 10, 199, 26}));
  EXPECT_EQ(p.textRect, (PixelRect{42, 10, 199, 26}));
  EXPECT_EQ(p.highlightFill, RowColor::None);
  EXPECT_EQ(p.textColor, RowColor::WindowText);
  EXPECT_FALSE(p.focusRect);
}

TEST(TreeListPaint, HighlightColoursFollowSelectionDragAndFocus) {
  struct Case {
    RowState state;
    RowColor fill, text;
    bool focusRect;
  };
  const Case cases[] = {
      {{.selected = true, .focused = true, .isSelectedNode = true},
       RowColor::Highlight,
       RowColor::HighlightText,
       true},
      {{.selected = true, .isSelectedNode = true},
       RowColor::ButtonFace,
       RowColor::ButtonText,
       false},
      // While dragging, the selected row is plain and the drop target is highlighted.
      {{.selected = true, .dragUnderWay = true, .focused = true, .isSelectedNode = true},
       RowColor::None,
       RowColor::WindowText,
       true},
      {{.isDropTarget = true, .dragUnderWay = true, .focused = true},
       RowColor::Highlight,
       RowColor::HighlightText,
       false},
      {{.focused = true}, RowColor::None, RowColor::WindowText, false},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    TitlePaint p = PlanTitle({0, 0, 300, 16}, 100, cases[i].state);
    EXPECT_EQ(p.highlightFill, cases[i].fill) << "case " << i;
    EXPECT_EQ(p.textColor, cases[i].text) << "case " << i;
    EXPECT_EQ(p.focusRect, cases[i].focusRect) << "case " << i;
  }
}

TEST(TreeListPaint, ExtraColumnsComeFromSectionsOneOnLimitedByStrings) {
  const PixelRect label{20, 32, 90, 48};
  std::vector<HeaderSection> sections{{0, 100}, {100, 180, SectionAlign::Right}, {180, 194}};
  EXPECT_TRUE(PlanColumns({{0, 297}}, 3, label).empty()) << "a single section shows no columns";
  EXPECT_EQ(PlanColumns(sections, 1, label).size(), 1u);
  EXPECT_TRUE(PlanColumns(sections, 0, label).empty());
  auto columns = PlanColumns(sections, 5, label);
  ASSERT_EQ(columns.size(), 2u);
  EXPECT_EQ(columns[0].index, 0u);
  EXPECT_EQ(columns[0].rect, (PixelRect{100, 32, 180, 48}));
  EXPECT_EQ(columns[0].textRect, (PixelRect{105, 32, 175, 48}));
  EXPECT_EQ(columns[0].align, SectionAlign::Right);
  EXPECT_FALSE(columns[0].clip);
  EXPECT_EQ(columns[1].textRect.Width(), 4);
  EXPECT_TRUE(columns[1].clip) << "narrow columns clip";
}

TEST(TreeListTooltip, ShowsOncePerLongTitleUntilThePointerLeaves) {
  using A = TooltipTracker::Actions;
  const A none{}, show{true, true, true}, hide{true, true, false};
  int a = 0, b = 0;
  TooltipTracker t;
  EXPECT_EQ(t.PointerMoved(&a, false), none) << "a title that fits";
  EXPECT_EQ(t.PointerMoved(&a, true), show);
  EXPECT_EQ(t.PointerMoved(&a, true), none) << "still on the same title";
  EXPECT_EQ(t.TimerFired(), hide);
  EXPECT_EQ(t.PointerMoved(&a, true), none) << "does not come back after the timer";
  EXPECT_EQ(t.PointerMoved(&b, true), show) << "another long title";
  EXPECT_EQ(t.PointerMoved(&a, true), show) << "and back";
  EXPECT_EQ(t.PointerMoved(nullptr, false), hide);
  EXPECT_EQ(t.Remembered(), nullptr);
  EXPECT_EQ(t.PointerMoved(nullptr, false), none);
  t.PointerMoved(&a, true);
  EXPECT_EQ(t.PointerMoved(&b, false), hide) << "a short title hides it";
  t.PointerMoved(&a, true);
  EXPECT_EQ(t.Reset(), hide);
  EXPECT_EQ(t.PointerMoved(&a, true), show);
}

TEST(TreeListTooltip, NeedsTooltipAtSixPixelsBeforeTheEdge) {
  EXPECT_FALSE(TitleNeedsTooltip(253, 297, 37));
  EXPECT_TRUE(TitleNeedsTooltip(254, 297, 37));
  EXPECT_TRUE(TitleNeedsTooltip(0, 10, 20)) << "label beyond the column";
}

}  // namespace
}  // namespace qb
