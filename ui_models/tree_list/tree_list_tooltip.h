// When the tree list shows, keeps and hides the tooltip of a long title. The node last shown is
// remembered, so that a tooltip hidden by its timer does not come back until the pointer has
// left that title.
#pragma once

#include <cstdint>

namespace qb {

inline constexpr unsigned kTooltipHideMs = 5000;

// True when a title of textWidth pixels, starting at labelLeft, does not fit before the first
// column's edge.
bool TitleNeedsTooltip(int textWidth, int firstColumnWidth, int labelLeft);

class TooltipTracker {
 public:
  using NodeKey = const void*;

  struct Actions {
    bool hide = false;  // hide the tooltip (first)
    bool stopTimer = false;
    bool show = false;  // place and show it for the node, then start the timer
    bool operator==(const Actions&) const = default;
  };

  // Pointer movement: node is the node whose label or icon is under the pointer (null for none),
  // needsTooltip whether its title is too long.
  Actions PointerMoved(NodeKey node, bool needsTooltip);
  // The hide timer fired: hidden, but the node stays remembered.
  Actions TimerFired();
  // Before in-place editing or when the control goes: hidden and forgotten.
  Actions Reset();

  NodeKey Remembered() const { return remembered_; }

 private:
  NodeKey remembered_ = nullptr;
};

}  // namespace qb
