#include "ui_models/popups/popup_keyboard_watch.h"

#include <gtest/gtest.h>

namespace qb {
namespace {

constexpr PopupWatchFacts kWell{true, true, true};
constexpr PopupWatchFacts kFocusLost{true, false, true};

TEST(PopupKeyboardWatch, KeepsAMenuWhoseOwnerHasTheKeyboard) {
  PopupKeyboardWatch watch;
  for (int tick = 0; tick < 100; ++tick) ASSERT_EQ(watch.OnTick(kWell), PopupWatchStep::Keep);
}

TEST(PopupKeyboardWatch, TakesTheKeyboardBackWhateverPartOfItWasLost) {
  const PopupWatchFacts lost[] = {{true, false, true}, {false, true, true}, {false, false, true}};
  for (const PopupWatchFacts& facts : lost) {
    SCOPED_TRACE(testing::Message() << facts.ownerIsForeground << facts.ownerHasFocus);
    PopupKeyboardWatch watch;
    EXPECT_EQ(watch.OnTick(facts), PopupWatchStep::TakeBack);
  }
}

TEST(PopupKeyboardWatch, ClosesTheMenuWhenTheKeyboardDoesNotComeBack) {
  PopupKeyboardWatch watch(3);
  for (int i = 0; i < 3; ++i) ASSERT_EQ(watch.OnTick(kFocusLost), PopupWatchStep::TakeBack);
  EXPECT_EQ(watch.OnTick(kFocusLost), PopupWatchStep::Close);
  EXPECT_EQ(watch.OnTick(kFocusLost), PopupWatchStep::Close);
}

TEST(PopupKeyboardWatch, AKeyboardThatCameBackStartsTheCountAgain) {
  // Focus that wanders now and then over a long menu never closes it.
  PopupKeyboardWatch watch(2);
  for (int round = 0; round < 10; ++round) {
    ASSERT_EQ(watch.OnTick(kFocusLost), PopupWatchStep::TakeBack);
    ASSERT_EQ(watch.OnTick(kFocusLost), PopupWatchStep::TakeBack);
    ASSERT_EQ(watch.OnTick(kWell), PopupWatchStep::Keep);
  }
}

TEST(PopupKeyboardWatch, ClosesAMenuTrackedForAnotherOwnerAtOnce) {
  PopupKeyboardWatch watch;
  EXPECT_EQ(watch.OnTick({true, true, false}), PopupWatchStep::Close);
  PopupKeyboardWatch none(0);
  EXPECT_EQ(none.OnTick(kFocusLost), PopupWatchStep::Close);
}

}  // namespace
}  // namespace qb
