#include "ui_models/desktop_manners.h"

namespace qb {

WindowId DesktopManners::TargetCandidate(WindowId foreground, WindowId desktop) const {
  return wine_ && foreground == desktop ? 0 : foreground;
}

std::vector<KeyEvent> DesktopManners::PasteKeys(int32_t outputKeyCode,
                                                ModifierScanCodes scans) const {
  std::vector<KeyEvent> keys;
  if (SettlesTargetBeforePaste()) keys = StaleModifierRelease();
  std::vector<KeyEvent> paste = PasteKeySequence(outputKeyCode, scans);
  keys.insert(keys.end(), paste.begin(), paste.end());
  return keys;
}

}  // namespace qb
