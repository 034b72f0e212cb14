// The monitors' work areas (the screen without the task bar) in the placement rules' own types.
#pragma once

#include <windows.h>

#include <vector>

#include "ui_models/screen/screen_geometry.h"

namespace qb {

inline ScreenRect ToScreenRect(const RECT& r) {
  return ScreenRect{r.left, r.top, r.right, r.bottom};
}

// Empty when the system cannot tell.
ScreenRect WorkAreaOf(HMONITOR monitor);

// Every monitor's, in the system's order.
std::vector<ScreenRect> AllWorkAreas();

}  // namespace qb
