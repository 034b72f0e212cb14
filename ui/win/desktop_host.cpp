#include "ui/win/desktop_host.h"

namespace qb {

namespace {

DesktopHost DetectHost() {
  HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
  return ntdll && GetProcAddress(ntdll, "wine_get_version") != nullptr ? DesktopHost::Wine
                                                                       : DesktopHost::Windows;
}

// A message of its own, so that the filter takes this one alone: WM_NULL cannot be filtered (a
// range of 0 to 0 is every message), and the message taken would be the first one posted, such as
// a dialog's notice that it is shown.
void RefreshMessageTime(HWND window) {
  static const UINT kTimeMessage = RegisterWindowMessageW(L"QuillboxMessageTime");
  if (!kTimeMessage || !PostMessageW(window, kTimeMessage, 0, 0)) return;
  MSG message;
  PeekMessageW(&message, window, kTimeMessage, kTimeMessage, PM_REMOVE);
}

}  // namespace

const DesktopManners& ThisDesktop() {
  static const DesktopManners manners(DetectHost());
  return manners;
}

void PrepareForeground(HWND window, const DesktopManners& manners) {
  if (manners.RefreshesFocusTime()) RefreshMessageTime(window);
}

void TakeForeground(HWND window, const DesktopManners& manners) {
  PrepareForeground(window, manners);
  SetForegroundWindow(window);
}

void WaitForWindowThread(HWND window, UINT timeoutMs) {
  if (!window || GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId()) return;
  DWORD_PTR ignored = 0;
  SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, timeoutMs, &ignored);
}

void WaitForLateActivation(const DesktopManners& manners) {
  if (manners.WaitsForLateActivation()) WaitForWindowThread(GetForegroundWindow(), 500);
}

}  // namespace qb
