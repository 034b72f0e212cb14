// How the tree list draws over a row that the tree view has painted: the title cut with an
// ellipsis before the first column's edge, its colours, and the further columns of the header.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

namespace qb {

struct PixelRect {
  int left = 0, top = 0, right = 0, bottom = 0;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  bool operator==(const PixelRect&) const = default;
};

// The title ends this many pixels before the first column's edge.
inline constexpr int kTitleEndGap = 5;

enum class RowColor { None, Highlight, ButtonFace, HighlightText, ButtonText, WindowText };

struct TitlePaint {
  bool overflows = false;  // false: the tree view's own painting stands
  PixelRect fillRect;      // the label, filled with the background
  PixelRect highlightRect;
  RowColor highlightFill = RowColor::None;
  RowColor textColor = RowColor::WindowText;
  bool focusRect = false;  // around highlightRect
  PixelRect textRect;      // the title, one line, ellipsis at the end
};

struct RowState {
  bool selected = false;        // the item state says selected
  bool isDropTarget = false;    // this row is the drop target
  bool dragUnderWay = false;    // some row is the drop target
  bool focused = false;         // the control has the focus
  bool isSelectedNode = false;  // the row is the tree's selected node
};

// Where titles must end: the first header section's right edge, but never beyond the client area,
// which a vertical scroll bar narrows (the header keeps the control's full width).
int TitleColumnWidth(std::optional<int> firstSectionWidth, int clientWidth);

// labelRect is the node's text rectangle; firstColumnWidth is header section 0's width, or the
// control's client width without a header.
TitlePaint PlanTitle(const PixelRect& labelRect, int firstColumnWidth, const RowState& state);

enum class SectionAlign { Left, Right, Center };

struct HeaderSection {
  int left = 0, right = 0;
  SectionAlign align = SectionAlign::Left;
};

struct ColumnPaint {
  size_t index = 0;    // string index in the node's column list (section index - 1)
  PixelRect rect;      // the column's rectangle, given to the custom-draw event
  PixelRect textRect;  // rect moved in by 5 pixels on each side
  SectionAlign align = SectionAlign::Left;
  bool clip = false;  // the text is clipped only in a narrow column
};

// Sections 1 onward, no more than the node has strings.
std::vector<ColumnPaint> PlanColumns(const std::vector<HeaderSection>& sections, size_t stringCount,
                                     const PixelRect& labelRect);

}  // namespace qb
