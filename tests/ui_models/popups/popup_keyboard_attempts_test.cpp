#include "ui_models/popups/popup_keyboard_attempts.h"

#include <gtest/gtest.h>

#include <vector>

namespace qb {
namespace {

using std::chrono::milliseconds;
constexpr PopupKeyboardFacts kTaken{true, true};

TEST(PopupKeyboardAttempts, OpensOnlyWhenTheOwnerIsForegroundAndHasTheFocus) {
  struct Case {
    PopupKeyboardFacts facts;
    PopupKeyboardStep step;
  };
  const Case cases[] = {
      {{true, true}, PopupKeyboardStep::Open},
      {{true, false}, PopupKeyboardStep::TryAgain},  // in front, but the keys go elsewhere
      {{false, true}, PopupKeyboardStep::TryAgain},  // focus within a thread in the background
      {{false, false}, PopupKeyboardStep::TryAgain},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.facts.ownerIsForeground << c.facts.ownerHasFocus);
    PopupKeyboardAttempts attempts;
    EXPECT_EQ(attempts.AfterAttempt(c.facts), c.step);
  }
}

TEST(PopupKeyboardAttempts, GivesUpAfterTheLastAttemptWithGrowingPauses) {
  PopupKeyboardAttempts attempts(4);
  std::vector<milliseconds> pauses;
  while (attempts.AfterAttempt({true, false}) == PopupKeyboardStep::TryAgain) {
    pauses.push_back(attempts.PauseBeforeNext());
  }
  EXPECT_EQ(attempts.Attempts(), 4);
  EXPECT_EQ(pauses,
            (std::vector<milliseconds>{milliseconds(10), milliseconds(20), milliseconds(40)}));
  // Success on a later attempt opens at once.
  PopupKeyboardAttempts later(4);
  EXPECT_EQ(later.AfterAttempt({false, false}), PopupKeyboardStep::TryAgain);
  EXPECT_EQ(later.AfterAttempt(kTaken), PopupKeyboardStep::Open);
}

TEST(PopupKeyboardAttempts, AlwaysMakesAtLeastOneAttemptAndBoundsThePause) {
  PopupKeyboardAttempts none(0);
  EXPECT_EQ(none.AfterAttempt({false, false}), PopupKeyboardStep::OpenAnyway);
  PopupKeyboardAttempts many(1000);
  for (int i = 0; i < 999; ++i) many.AfterAttempt({false, false});
  EXPECT_EQ(many.PauseBeforeNext(), milliseconds(160));
  EXPECT_EQ(many.AfterAttempt({false, false}), PopupKeyboardStep::OpenAnyway);
}

TEST(FocusRequestAge, TheLeadAndAMarginWithTheLeadBounded) {
  struct Case {
    int lead, age;
  } const cases[] = {
      {0, 20},    {7, 27},     {-5, 20},  // a clock that is behind needs only the margin
      {500, 520}, {4000, 520},            // a request half a second old at most
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FocusRequestAge(milliseconds(c.lead)), milliseconds(c.age)) << c.lead;
  }
}

}  // namespace
}  // namespace qb
