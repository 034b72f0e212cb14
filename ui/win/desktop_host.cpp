#include "ui/win/desktop_host.h"

namespace qb {

namespace {

DesktopHost DetectHost() {
  HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
  return ntdll && GetProcAddress(ntdll, "wine_get_version") != nullptr ? DesktopHost::Wine
                                                                       : DesktopHost::Windows;
}

// A message of this file's own: a filter of WM_NULL..WM_NULL (0..0) is no filter, and would take
// whatever message of the window comes first (a dialog's "shown" message, posted just before).
constexpr UINT kMessageTimeMessage = WM_APP + 0x2F2;

void RefreshMessageTime(HWND window) {
  MSG message;
  PostMessageW(window, kMessageTimeMessage, 0, 0);
  PeekMessageW(&message, window, kMessageTimeMessage, kMessageTimeMessage, PM_REMOVE);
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
