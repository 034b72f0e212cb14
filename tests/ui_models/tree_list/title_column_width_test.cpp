#include <gtest/gtest.h>

#include "ui_models/tree_list/tree_list_paint.h"

namespace qb {
namespace {

// A vertical scroll bar narrows the client area but not the header above it: the title must end
// before the scroll bar, or its end is hidden under it without an ellipsis.
TEST(TitleColumnWidth, NeverBeyondTheClientArea) {
  EXPECT_EQ(TitleColumnWidth(297, 297), 297);
  EXPECT_EQ(TitleColumnWidth(297, 280), 280);  // scroll bar shown
  EXPECT_EQ(TitleColumnWidth(150, 280), 150);  // a narrow first section
  EXPECT_EQ(TitleColumnWidth(std::nullopt, 280), 280);
  // The plan then cuts a title that reaches under the scroll bar.
  RowState state;
  PixelRect label{20, 0, 290, 16};
  EXPECT_FALSE(PlanTitle(label, 297, state).overflows);
  TitlePaint cut = PlanTitle(label, TitleColumnWidth(297, 280), state);
  EXPECT_TRUE(cut.overflows);
  EXPECT_EQ(cut.textRect.right, 280 - kTitleEndGap);
}

}  // namespace
}  // namespace qb
