#include "ui_models/screen/fit_to_work_area.h"

#include <algorithm>
#include <cstdint>

namespace qb {

namespace {

constexpr int kSmallestLayoutDpi = 48;

// As MulDiv rounds: the 96-DPI length at the given DPI.
int64_t Scaled(int value96, int dpi) {
  return (int64_t{value96} * dpi + 48) / 96;
}

// The largest DPI up to dpi at which value96 scaled stays within room.
int LargestDpiWithin(int dpi, int value96, int64_t room) {
  if (value96 <= 0 || Scaled(value96, dpi) <= room) return dpi;
  int64_t d = room <= 0 ? 0 : room * 96 / value96;
  while (d > 0 && Scaled(value96, static_cast<int>(d)) > room) --d;
  while (d + 1 < dpi && Scaled(value96, static_cast<int>(d + 1)) <= room) ++d;  // rounding
  return static_cast<int>(d);
}

}  // namespace

int LayoutDpiToFit(int monitorDpi, int clientWidth96, int clientHeight96, int frameWidth,
                   int frameHeight, const ScreenRect& workArea) {
  int dpi = std::min(
      LargestDpiWithin(monitorDpi, clientWidth96, int64_t{workArea.Width()} - frameWidth),
      LargestDpiWithin(monitorDpi, clientHeight96, int64_t{workArea.Height()} - frameHeight));
  return std::clamp(dpi, std::min(kSmallestLayoutDpi, monitorDpi), monitorDpi);
}

ScreenRect PlaceInsideWorkArea(const ScreenRect& window, const ScreenRect& workArea) {
  int width = std::min(window.Width(), workArea.Width());
  int height = std::min(window.Height(), workArea.Height());
  int left = std::clamp(window.left, workArea.left, workArea.right - width);
  int top = std::clamp(window.top, workArea.top, workArea.bottom - height);
  return ScreenRect{left, top, left + width, top + height};
}

}  // namespace qb
