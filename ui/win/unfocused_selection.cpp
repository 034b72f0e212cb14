#include "ui/win/unfocused_selection.h"

namespace qb {

namespace {

// a weighted by weight/256, b by the rest.
COLORREF Blend(COLORREF a, COLORREF b, int weight) {
  auto mix = [&](int x, int y) {
    return static_cast<BYTE>((x * weight + y * (256 - weight)) / 256);
  };
  return RGB(mix(GetRValue(a), GetRValue(b)), mix(GetGValue(a), GetGValue(b)),
             mix(GetBValue(a), GetBValue(b)));
}

}  // namespace

COLORREF UnfocusedSelectionBackColor() {
  return Blend(GetSysColor(COLOR_HIGHLIGHT), GetSysColor(COLOR_WINDOW), 80);
}

COLORREF UnfocusedSelectionTextColor() {
  return GetSysColor(COLOR_WINDOWTEXT);
}

}  // namespace qb
