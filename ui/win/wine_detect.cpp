#include "ui/win/wine_detect.h"

#include <windows.h>

namespace qb {

bool RunningUnderWine() {
  HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
  return ntdll && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

void RefreshMessageTime(HWND window) {
  MSG message;
  PostMessageW(window, WM_NULL, 0, 0);
  PeekMessageW(&message, window, WM_NULL, WM_NULL, PM_REMOVE);
}

}  // namespace qb
