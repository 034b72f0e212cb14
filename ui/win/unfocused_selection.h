// The colours of a selected row in a list or tree that does not have the focus.
//
// The controls' own colour for it (the button face) is hardly told from the window's background
// on many themes and under Wine; this one, a light tint of the highlight colour, stays visible
// and still differs from the focused selection.
#pragma once

#include <windows.h>

namespace qb {

COLORREF UnfocusedSelectionBackColor();
COLORREF UnfocusedSelectionTextColor();

}  // namespace qb
