// The target-window rules' view of the Win32 window system.
#pragma once

#include <windows.h>

#include "ui_models/popups/target_window.h"

namespace qb {

inline WindowId ToWindowId(HWND hwnd) {
  return reinterpret_cast<WindowId>(hwnd);
}
inline HWND ToHwnd(WindowId id) {
  return reinterpret_cast<HWND>(id);
}

class Win32WindowSystem : public WindowSystemPort {
 public:
  bool IsWindowVisible(WindowId window) override;
  WindowId ForegroundWindow() override;
  uint32_t ThreadOf(WindowId window) override;
  void AttachThreadInput(uint32_t from, uint32_t to, bool attach) override;
  bool BringWindowToTop(WindowId window) override;
};

}  // namespace qb
