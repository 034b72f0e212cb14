// Windows drops synthetic keystrokes sent to a window of a process that runs above ours (as
// administrator). The phrase still goes to the clipboard; the user is told once per target window
// that it must be pasted by hand, instead of the paste failing silently.
#pragma once

#include <cstdint>

namespace qb {

enum class PasteDelivery {
  SendKeys,         // the paste keystroke reaches the target
  TellUser,         // no keystroke; show the notice
  LeaveOnClipboard  // no keystroke; the notice was already shown for this target
};

class ElevatedPasteNotice {
 public:
  // target identifies the window (its handle value); targetRunsAbove tells whether its process
  // runs at a higher integrity level than ours.
  PasteDelivery Decide(uintptr_t target, bool targetRunsAbove);

 private:
  uintptr_t toldAbout_ = 0;
  bool told_ = false;
};

}  // namespace qb
