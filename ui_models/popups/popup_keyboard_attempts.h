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

// Under Wine an X focus request carries the thread's last message time, turned into the X
// server's time by an offset that Wine learns from X events and only ever moves forward; under
// load it can run ahead of the server, which then ignores the request as one from the future
// and leaves the keyboard where it was. lead: how far ahead, as the pointer's entering the owner
// showed it. The message time used for the request is made older by the returned age: the lead
// (at most half a second) and a margin for the request's way to the server.
std::chrono::milliseconds FocusRequestAge(std::chrono::milliseconds lead);

}  // namespace qb
