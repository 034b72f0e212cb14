// Reading and writing controls: texts as cp932 settings, check marks, the input method.
#pragma once

#include <windows.h>

#include <string>

#include "text/sjis.h"

namespace qb {

std::wstring WindowTextOf(HWND control);
SjisString WindowSjisOf(HWND control);
void SetWindowSjis(HWND control, const SjisString& text);

bool IsChecked(HWND button);
void SetChecked(HWND button, bool checked);

// Turns the input method off for the control (it can still be turned on by the user).
void CloseInputMethod(HWND control);

// Keeps an edit's text within a number of cp932 bytes: characters typed or pasted beyond the
// limit are taken back at the caret. True when it had to cut.
bool LimitToSjisBytes(HWND edit, size_t maxBytes);

}  // namespace qb
