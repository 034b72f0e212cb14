#include "ui/win/win32_window_system.h"

namespace qb {

bool Win32WindowSystem::IsWindowVisible(WindowId window) {
  return ::IsWindowVisible(ToHwnd(window)) != FALSE;
}

WindowId Win32WindowSystem::ForegroundWindow() {
  return ToWindowId(GetForegroundWindow());
}

uint32_t Win32WindowSystem::ThreadOf(WindowId window) {
  return window ? GetWindowThreadProcessId(ToHwnd(window), nullptr) : 0;
}

void Win32WindowSystem::AttachThreadInput(uint32_t from, uint32_t to, bool attach) {
  ::AttachThreadInput(from, to, attach ? TRUE : FALSE);
}

bool Win32WindowSystem::BringWindowToTop(WindowId window) {
  return ::BringWindowToTop(ToHwnd(window)) != FALSE;
}

}  // namespace qb
