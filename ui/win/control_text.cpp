#include "ui/win/control_text.h"

#include <imm.h>

#include <algorithm>

#include "ui/win/wide_text.h"

namespace qb {

std::wstring WindowTextOf(HWND control) {
  std::wstring text(static_cast<size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
  text.resize(
      static_cast<size_t>(GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
  return text;
}

SjisString WindowSjisOf(HWND control) {
  return WideToSjis(WindowTextOf(control));
}

void SetWindowSjis(HWND control, const SjisString& text) {
  SetWindowTextW(control, SjisToWide(text).c_str());
}

bool IsChecked(HWND button) {
  return SendMessageW(button, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void SetChecked(HWND button, bool checked) {
  SendMessageW(button, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

void CloseInputMethod(HWND control) {
  if (HIMC context = ImmGetContext(control)) {
    ImmSetOpenStatus(context, FALSE);
    ImmReleaseContext(control, context);
  }
}

bool LimitToSjisBytes(HWND edit, size_t maxBytes) {
  std::wstring text = WindowTextOf(edit);
  if (WideToSjis(text).size() <= maxBytes) return false;
  DWORD start = 0, end = 0;
  SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  size_t caret = std::min<size_t>(end, text.size());
  while (caret > 0 && WideToSjis(text).size() > maxBytes) text.erase(--caret, 1);
  while (!text.empty() && WideToSjis(text).size() > maxBytes) text.pop_back();
  SetWindowTextW(edit, text.c_str());
  SendMessageW(edit, EM_SETSEL, caret, caret);
  MessageBeep(MB_OK);
  return true;
}

}  // namespace qb
