#include "ui_models/screen/fit_to_work_area.h"

#include <gtest/gtest.h>

namespace qb {
namespace {

// 1280x800 with a 30-pixel task bar at the bottom.
constexpr ScreenRect kWork{0, 0, 1280, 770};

TEST(FitToWorkArea, LayoutDpiShrinksOnlyWhenTheWindowWouldNotFit) {
  struct Case {
    int monitorDpi, frameWidth, frameHeight;
    ScreenRect work;
    int expected;
  };
  // The settings window's client area: 327x442 at 96 DPI.
  const Case cases[] = {
      {96, 16, 39, kWork, 96},
      {144, 22, 54, kWork, 144},                            // 663 + 54 = 717 fits
      {192, 28, 70, kWork, 152},                            // 884 + 70 would not; 700 + 70 does
      {192, 28, 70, ScreenRect{1280, 0, 3840, 1400}, 192},  // a tall second monitor
      {192, 28, 70, ScreenRect{0, 0, 400, 300}, 50},
      {192, 28, 70, ScreenRect{0, 0, 200, 150}, 48},  // never below 48: then cut
      {120, 0, 0, ScreenRect{0, 0, 0, 0}, 48},
      {40, 0, 0, ScreenRect{0, 0, 10, 10}, 40},  // not above the monitor's own DPI
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.monitorDpi);
    int dpi = LayoutDpiToFit(c.monitorDpi, 327, 442, c.frameWidth, c.frameHeight, c.work);
    EXPECT_EQ(dpi, c.expected);
    if (dpi > 48 && dpi < c.monitorDpi) {
      // The largest that fits: one more would not.
      EXPECT_LE((442 * dpi + 48) / 96 + c.frameHeight, c.work.Height());
      EXPECT_GT((442 * (dpi + 1) + 48) / 96 + c.frameHeight, c.work.Height());
    }
  }
}

TEST(FitToWorkArea, PlacementMovesTheLeastAndCutsWhatIsTooLarge) {
  struct Case {
    ScreenRect window, expected;
  };
  const Case cases[] = {
      {{100, 100, 760, 914}, {100, 0, 760, 770}},       // too tall: cut, top on the screen
      {{100, 100, 760, 600}, {100, 100, 760, 600}},     // inside: unchanged
      {{1000, 500, 1400, 900}, {880, 370, 1280, 770}},  // off the bottom right: moved in
      {{-50, -20, 350, 380}, {0, 0, 400, 400}},         // off the top left
      {{0, 0, 2000, 100}, {0, 0, 1280, 100}},           // too wide
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window.left);
    EXPECT_EQ(PlaceInsideWorkArea(c.window, kWork), c.expected);
  }
  // A work area that does not start at the origin (a monitor to the left, a task bar on top).
  EXPECT_EQ(PlaceInsideWorkArea({0, 0, 300, 200}, {-1280, 40, 0, 800}),
            (ScreenRect{-300, 40, 0, 240}));
}

}  // namespace
}  // namespace qb
