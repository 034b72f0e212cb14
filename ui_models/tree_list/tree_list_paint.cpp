#include "ui_models/tree_list/tree_list_paint.h"

#include <algorithm>

namespace qb {

int TitleColumnWidth(std::optional<int> firstSectionWidth, int clientWidth) {
  return firstSectionWidth ? std::min(*firstSectionWidth, clientWidth) : clientWidth;
}

TitlePaint PlanTitle(const PixelRect& labelRect, int firstColumnWidth, const RowState& state) {
  TitlePaint p;
  int limit = firstColumnWidth - kTitleEndGap;
  if (labelRect.right <= limit) return p;
  p.overflows = true;
  p.fillRect = labelRect;
  p.highlightRect = labelRect;
  p.highlightRect.right = limit;
  bool highlighted = (state.selected && !state.dragUnderWay) || state.isDropTarget;
  if (highlighted) {
    p.highlightFill = state.focused ? RowColor::Highlight : RowColor::ButtonFace;
    p.textColor = state.focused ? RowColor::HighlightText : RowColor::ButtonText;
  }
  p.focusRect = state.focused && state.isSelectedNode;
  p.textRect = p.highlightRect;
  p.textRect.left += 2;
  return p;
}

std::vector<ColumnPaint> PlanColumns(const std::vector<HeaderSection>& sections, size_t stringCount,
                                     const PixelRect& labelRect) {
  std::vector<ColumnPaint> columns;
  size_t count = sections.size() > 1 ? std::min(sections.size() - 1, stringCount) : 0;
  for (size_t k = 1; k <= count; ++k) {
    ColumnPaint c;
    c.index = k - 1;
    c.rect = {sections[k].left, labelRect.top, sections[k].right, labelRect.bottom};
    c.textRect = {c.rect.left + 5, c.rect.top, c.rect.right - 5, c.rect.bottom};
    c.align = sections[k].align;
    c.clip = c.textRect.Width() <= 10;
    columns.push_back(c);
  }
  return columns;
}

}  // namespace qb
