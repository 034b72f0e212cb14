// A tiny visible window at the cursor that owns the popups where a hidden owner does not work.
#pragma once

#include "ui/win/window_base.h"
#include "ui_models/desktop_manners.h"
#include "ui_models/popups/popup_keyboard_watch.h"

namespace qb {

// Under Wine, a popup menu owned by a hidden window gets no keyboard input once another window
// has had the focus (the hidden window has no X window to take the focus back), and Esc does
// not close it. A 1x1 tool window shown at the cursor for the time of the popup fixes that.
// When another window takes the activation from it, its menu closes: the keys no longer reach the
// menu, which would otherwise stay up and take no key. While the menu is up, a timer watches that
// the owner keeps the keyboard and the menu (PopupKeyboardWatch).
class PopupOwnerWindow : public WindowBase {
 public:
  explicit PopupOwnerWindow(const DesktopManners& manners);
  void ShowAt(POINT point);
  // From just before the menu is tracked until StopWatch (or the window's end).
  void StartWatch();
  void StopWatch();

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void OnWatchTick();
  const DesktopManners& manners_;
  PopupKeyboardWatch watch_;
};

}  // namespace qb
