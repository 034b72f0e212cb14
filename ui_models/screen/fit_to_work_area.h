// Windows that stay inside the work area of their monitor, at any DPI.
#pragma once

#include "ui_models/screen/screen_geometry.h"

namespace qb {

// The DPI to lay a window out at: the monitor's, or the largest below it at which a client area
// of client96 (at 96 DPI) plus the frame (measured at the monitor's DPI) fits the work area. Never
// below 48, where text would be unreadable; the placement then cuts the window.
int LayoutDpiToFit(int monitorDpi, int clientWidth96, int clientHeight96, int frameWidth,
                   int frameHeight, const ScreenRect& workArea);

// The window moved the least that puts it inside the work area; a window larger than the area is
// cut to it, so that its caption and its top-left part stay on the screen.
ScreenRect PlaceInsideWorkArea(const ScreenRect& window, const ScreenRect& workArea);

}  // namespace qb
