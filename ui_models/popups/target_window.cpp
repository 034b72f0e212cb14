#include "ui_models/popups/target_window.h"

namespace qb {

bool ActivateWindow(WindowId window, WindowSystemPort& system) {
  uint32_t target = system.ThreadOf(window);
  uint32_t foreground = system.ThreadOf(system.ForegroundWindow());
  if (target == foreground) return system.BringWindowToTop(window);
  system.AttachThreadInput(target, foreground, true);
  bool brought = system.BringWindowToTop(window);
  system.AttachThreadInput(target, foreground, false);
  return brought;
}

void TargetWindow::SetBeforeHwnd(WindowId window, const ResidentFacts& facts,
                                 WindowSystemPort& system) {
  if (facts.mainFormVisible || facts.replaceFormOpen) return;
  if (window == 0 || window == facts.mainForm || window == TaskbarHwnd) return;
  if (!system.IsWindowVisible(window)) return;
  BeforeHwnd = window;
}

void TargetWindow::RestoreTargetWindow(const std::function<bool(WindowId)>& activate) const {
  if (RestoreAfterPopup) activate(BeforeHwnd);
}

}  // namespace qb
