// Which corner of a popup menu sits at the pointer. Near a task bar at the bottom (the pointer in
// the lower half of its monitor) the menu opens upward, as tray menus do, so that no item lies
// under the pointer; in the right half it opens to the left.
#pragma once

#include "ui_models/screen/screen_geometry.h"

namespace qb {

struct PopupAlignment {
  bool upward = false;    // the menu's bottom edge at the pointer (TPM_BOTTOMALIGN)
  bool leftward = false;  // the menu's right edge at the pointer (TPM_RIGHTALIGN)
  bool operator==(const PopupAlignment&) const = default;
};

PopupAlignment PopupAlignmentAt(ScreenPoint pointer, const ScreenRect& monitor);

}  // namespace qb
