#include "ui_models/popups/popup_alignment.h"

namespace qb {

PopupAlignment PopupAlignmentAt(ScreenPoint pointer, const ScreenRect& monitor) {
  PopupAlignment a;
  // Twice the offset from the monitor's edge against its size: no rounding at odd sizes.
  a.upward = 2 * (pointer.y - monitor.top) > monitor.Height();
  a.leftward = 2 * (pointer.x - monitor.left) > monitor.Width();
  return a;
}

}  // namespace qb
