// Taking the keyboard for a popup menu: its owner is made the foreground window with the focus,
// and while the window system says it is not, the attempt is made again, a bounded number of
// times with a growing pause. Decisions only; the Win32 layer makes the attempts.
#pragma once

#include <chrono>

namespace qb {

// What the window system reports after an attempt.
struct PopupKeyboardFacts {
  bool ownerIsForeground = false;
  bool ownerHasFocus = false;
};

enum class PopupKeyboardStep {
  Open,        // the owner has the keyboard: open the popup
  TryAgain,    // pause (PauseBeforeNext), then attempt again
  OpenAnyway,  // out of attempts: the popup opens all the same, and a click still reaches it
};

class PopupKeyboardAttempts {
 public:
  static constexpr int kDefaultMaxAttempts = 5;
  explicit PopupKeyboardAttempts(int maxAttempts = kDefaultMaxAttempts);

  PopupKeyboardStep AfterAttempt(const PopupKeyboardFacts& facts);
  // 10 ms after the first failed attempt, doubling after each further one
  // up to 160 ms.
  std::chrono::milliseconds PauseBeforeNext() const;
  int Attempts() const { return made_; }

 private:
  int max_;
  int made_ = 0;
};

}  // namespace qb
