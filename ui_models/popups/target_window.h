// The target window: the window the user was working in, remembered when a popup opens and
// activated again when it closes. Decisions only; the Win32 layer supplies the facts.
#pragma once

#include <cstdint>
#include <functional>

namespace qb {

using WindowId = std::uintptr_t;  // an HWND's value; 0 for none

// What the target-window rules ask of the window system.
class WindowSystemPort {
 public:
  virtual ~WindowSystemPort() = default;
  virtual bool IsWindowVisible(WindowId window) = 0;
  virtual WindowId ForegroundWindow() = 0;
  virtual uint32_t ThreadOf(WindowId window) = 0;  // 0 for no window
  virtual void AttachThreadInput(uint32_t from, uint32_t to, bool attach) = 0;
  virtual bool BringWindowToTop(WindowId window) = 0;
};

// The program's own state that the rules depend on.
struct ResidentFacts {
  WindowId mainForm = 0;
  bool mainFormVisible = false;  // the settings window is open
  bool replaceFormOpen = false;
};

// Brings a window to the top even when another thread owns the foreground: the window's thread
// shares the foreground thread's input state for the one BringWindowToTop call.
bool ActivateWindow(WindowId window, WindowSystemPort& system);

class TargetWindow {
 public:
  WindowId BeforeHwnd = 0;
  WindowId TaskbarHwnd = 0;
  bool RestoreAfterPopup = true;

  // Takes the window as the new target unless the settings window or the Replace dialog is open,
  // or the window is none, the main form, the task bar or invisible.
  void SetBeforeHwnd(WindowId window, const ResidentFacts& facts, WindowSystemPort& system);
  // Activates the target again with `activate` (ActivateWindow; its result is ignored) unless the
  // Replace dialog holds it back.
  void RestoreTargetWindow(const std::function<bool(WindowId)>& activate) const;
};

}  // namespace qb
