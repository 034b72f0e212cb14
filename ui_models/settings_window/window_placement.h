// Where the settings window opens: the first time centred on the work area of the monitor with
// the pointer, afterwards where the user left it, moved as little as needed to lie inside one
// monitor's work area (a monitor that was unplugged, a file edited by hand).
#pragma once

#include <optional>
#include <vector>

#include "ui_models/screen/screen_geometry.h"

namespace qb {

// workAreas: every monitor's work area; none is taken as "leave the window where asked".
ScreenPoint SettingsWindowOrigin(std::optional<ScreenPoint> saved, int width, int height,
                                 const std::vector<ScreenRect>& workAreas, ScreenPoint pointer);

}  // namespace qb
