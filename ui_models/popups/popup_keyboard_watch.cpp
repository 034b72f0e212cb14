#include "ui_models/popups/popup_keyboard_watch.h"

#include <algorithm>

namespace qb {

PopupKeyboardWatch::PopupKeyboardWatch(int maxTakeBacks) : max_(std::max(maxTakeBacks, 0)) {}

PopupWatchStep PopupKeyboardWatch::OnTick(const PopupWatchFacts& facts) {
  // A menu of another owner is not this owner's to mend: keys would reach neither.
  if (!facts.menuOwnedByOwner) return PopupWatchStep::Close;
  if (facts.ownerIsForeground && facts.ownerHasFocus) {
    takeBacks_ = 0;
    return PopupWatchStep::Keep;
  }
  if (takeBacks_ >= max_) return PopupWatchStep::Close;
  ++takeBacks_;
  return PopupWatchStep::TakeBack;
}

}  // namespace qb
