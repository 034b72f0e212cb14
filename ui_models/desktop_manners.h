// How the program behaves where the window system under it is not Windows' own: under Wine the
// focus, the activation and the keyboard reach windows in ways the program works around. Every
// such accommodation is one decision here; the host is found once at start-up.
#pragma once

#include <cstdint>
#include <vector>

#include "ui_models/phrase_popup/paste_keys.h"
#include "ui_models/popups/target_window.h"

namespace qb {

enum class DesktopHost { Windows, Wine };

class DesktopManners {
 public:
  explicit DesktopManners(DesktopHost host) : wine_(host == DesktopHost::Wine) {}

  // A focus request carries the thread's last message time and loses against any newer focus
  // change (a click on the task bar): the time is brought up to date before the program takes
  // the foreground, for its windows, dialogs and message boxes alike.
  bool RefreshesFocusTime() const { return wine_; }
  // A popup menu owned by a hidden window gets no keys once another window has had the focus:
  // each popup gets a visible owner of its own.
  bool PopupNeedsOwnWindow() const { return wine_; }
  // A window of another program handles its activation late and then takes the keyboard from
  // whatever this program activated meanwhile: it is waited for first.
  bool WaitsForLateActivation() const { return wine_; }
  // Detaching the thread input after an activation leaves no foreground window at all: the
  // activated window is made the foreground once more.
  bool ForegroundAgainAfterActivation() const { return wine_; }
  // The popup owner's focus reaches the window system only when the focus moves, and only after
  // the window that had the foreground has handled losing it.
  bool MovesPopupFocus() const { return wine_; }
  // The target's modifier state is reset a moment after its activation, and the key-ups of the
  // hot key may have gone to the menu: the paste waits for the target to settle first.
  bool SettlesTargetBeforePaste() const { return wine_; }

  // The window a popup returns to, given the foreground window when it opened. Wine reports the
  // desktop window as the foreground when no window is active: that is no window to go back to.
  WindowId TargetCandidate(WindowId foreground, WindowId desktop) const;
  // The keys that paste; where the target may still believe Alt or Shift held from the hot key,
  // key-ups for them come first.
  std::vector<KeyEvent> PasteKeys(int32_t outputKeyCode, ModifierScanCodes scans) const;

 private:
  bool wine_;
};

}  // namespace qb
