#include "ui_models/popups/popup_keyboard_attempts.h"

#include <algorithm>

namespace qb {

PopupKeyboardAttempts::PopupKeyboardAttempts(int maxAttempts) : max_(std::max(maxAttempts, 1)) {}

PopupKeyboardStep PopupKeyboardAttempts::AfterAttempt(const PopupKeyboardFacts& facts) {
  ++made_;
  if (facts.ownerIsForeground && facts.ownerHasFocus) return PopupKeyboardStep::Open;
  return made_ < max_ ? PopupKeyboardStep::TryAgain : PopupKeyboardStep::OpenAnyway;
}

std::chrono::milliseconds PopupKeyboardAttempts::PauseBeforeNext() const {
  int doublings = std::clamp(made_ - 1, 0, 4);
  return std::chrono::milliseconds(10 << doublings);
}

std::chrono::milliseconds FocusRequestAge(std::chrono::milliseconds lead) {
  using std::chrono::milliseconds;
  constexpr milliseconds kMaxLead{500};
  constexpr milliseconds kMargin{20};
  return std::clamp(lead, milliseconds{0}, kMaxLead) + kMargin;
}

}  // namespace qb
