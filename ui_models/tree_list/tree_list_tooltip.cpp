#include "ui_models/tree_list/tree_list_tooltip.h"

namespace qb {

bool TitleNeedsTooltip(int textWidth, int firstColumnWidth, int labelLeft) {
  return textWidth >= firstColumnWidth - labelLeft - 6;
}

TooltipTracker::Actions TooltipTracker::PointerMoved(NodeKey node, bool needsTooltip) {
  Actions a;
  if (node && needsTooltip) {
    if (node != remembered_) {
      a.hide = a.stopTimer = a.show = true;
      remembered_ = node;
    }
    return a;
  }
  if (remembered_) {
    a.hide = a.stopTimer = true;
    remembered_ = nullptr;
  }
  return a;
}

TooltipTracker::Actions TooltipTracker::TimerFired() {
  Actions a;
  a.hide = a.stopTimer = true;
  return a;
}

TooltipTracker::Actions TooltipTracker::Reset() {
  Actions a;
  a.hide = a.stopTimer = true;
  remembered_ = nullptr;
  return a;
}

}  // namespace qb
