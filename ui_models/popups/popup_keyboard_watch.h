// Watching a popup menu while it is up: its owner must keep the keyboard and the menu. Under
// Wine another window can take the focus while the menu stays on the screen, and the menu then
// takes no key until it is clicked. The watch takes the keyboard back a few times and then closes
// the menu, so that the next popup starts clean. Decisions only; the Win32 layer looks and acts.
#pragma once

namespace qb {

// What the window system reports on a tick of the watch.
struct PopupWatchFacts {
  bool ownerIsForeground = false;
  bool ownerHasFocus = false;
  bool menuOwnedByOwner = false;  // the thread's menu is tracked for this owner
};

enum class PopupWatchStep {
  Keep,      // all is well
  TakeBack,  // make the owner the foreground window with the focus again
  Close,     // end the menu: the keyboard does not come back, or the menu is another's
};

class PopupKeyboardWatch {
 public:
  static constexpr int kDefaultMaxTakeBacks = 3;
  explicit PopupKeyboardWatch(int maxTakeBacks = kDefaultMaxTakeBacks);

  PopupWatchStep OnTick(const PopupWatchFacts& facts);
  int TakeBacks() const { return takeBacks_; }

 private:
  int max_;
  int takeBacks_ = 0;  // in a row: a tick that finds all well starts the count again
};

}  // namespace qb
