#include "ui_models/settings_window/window_placement.h"

#include <algorithm>
#include <cstdint>

namespace qb {

namespace {

int64_t OverlapArea(const ScreenRect& a, const ScreenRect& b) {
  int64_t w = std::min(a.right, b.right) - std::max(a.left, b.left);
  int64_t h = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
  return w > 0 && h > 0 ? w * h : 0;
}

// Squared distance from the point to the rectangle (0 inside it).
int64_t DistanceSquared(const ScreenRect& r, ScreenPoint p) {
  int64_t dx = p.x < r.left ? r.left - p.x : p.x >= r.right ? p.x - r.right + 1 : 0;
  int64_t dy = p.y < r.top ? r.top - p.y : p.y >= r.bottom ? p.y - r.bottom + 1 : 0;
  return dx * dx + dy * dy;
}

const ScreenRect& NearestTo(const std::vector<ScreenRect>& areas, ScreenPoint p) {
  return *std::min_element(areas.begin(), areas.end(),
                           [&](const ScreenRect& a, const ScreenRect& b) {
                             return DistanceSquared(a, p) < DistanceSquared(b, p);
                           });
}

// The start of a span of the given length inside [low, high); its low end when it cannot fit.
int Clamp(int start, int length, int low, int high) {
  return std::max(low, std::min(start, high - length));
}

}  // namespace

ScreenPoint SettingsWindowOrigin(std::optional<ScreenPoint> saved, int width, int height,
                                 const std::vector<ScreenRect>& workAreas, ScreenPoint pointer) {
  if (workAreas.empty()) return saved.value_or(ScreenPoint{});
  if (!saved) {
    const ScreenRect& area = NearestTo(workAreas, pointer);
    ScreenPoint centred{area.left + (area.Width() - width) / 2,
                        area.top + (area.Height() - height) / 2};
    return {Clamp(centred.x, width, area.left, area.right),
            Clamp(centred.y, height, area.top, area.bottom)};
  }
  // A hand-edited file may hold any 32-bit value: far beyond every screen, but no overflow below.
  constexpr int kFar = 1 << 24;
  saved = ScreenPoint{std::clamp(saved->x, -kFar, kFar), std::clamp(saved->y, -kFar, kFar)};
  // The monitor that shows most of the window, or the one nearest its centre when none does.
  ScreenRect window{saved->x, saved->y, saved->x + width, saved->y + height};
  const ScreenRect* best = nullptr;
  int64_t bestArea = 0;
  for (const ScreenRect& area : workAreas) {
    int64_t overlap = OverlapArea(window, area);
    if (overlap > bestArea) {
      best = &area;
      bestArea = overlap;
    }
  }
  if (!best) best = &NearestTo(workAreas, {saved->x + width / 2, saved->y + height / 2});
  return {Clamp(saved->x, width, best->left, best->right),
          Clamp(saved->y, height, best->top, best->bottom)};
}

}  // namespace qb
