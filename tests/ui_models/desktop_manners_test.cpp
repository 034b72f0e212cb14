#include "ui_models/desktop_manners.h"

#include <gtest/gtest.h>

namespace qb {
namespace {

constexpr ModifierScanCodes kScans{0x1D, 0x2A};

// On Windows the program does none of what it does for Wine: its behaviour there is the plain one.
TEST(DesktopMannersTest, WindowsTakesNoAccommodationAndWineTakesEach) {
  DesktopManners windows(DesktopHost::Windows);
  DesktopManners wine(DesktopHost::Wine);
  using Decision = bool (DesktopManners::*)() const;
  for (Decision decision :
       {&DesktopManners::RefreshesFocusTime, &DesktopManners::PopupNeedsOwnWindow,
        &DesktopManners::WaitsForLateActivation, &DesktopManners::ForegroundAgainAfterActivation,
        &DesktopManners::MovesPopupFocus, &DesktopManners::SettlesTargetBeforePaste}) {
    EXPECT_FALSE((windows.*decision)());
    EXPECT_TRUE((wine.*decision)());
  }
}

TEST(DesktopMannersTest, OnlyWineDropsTheDesktopAsTarget) {
  constexpr WindowId kDesktop = 0x10010, kNotepad = 0x20020;
  struct Row {
    DesktopHost host;
    WindowId foreground, expected;
  } rows[] = {
      {DesktopHost::Windows, kDesktop, kDesktop},
      {DesktopHost::Windows, kNotepad, kNotepad},
      {DesktopHost::Windows, 0, 0},
      {DesktopHost::Wine, kDesktop, 0},
      {DesktopHost::Wine, kNotepad, kNotepad},
      {DesktopHost::Wine, 0, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(row.host) << " " << row.foreground);
    EXPECT_EQ(DesktopManners(row.host).TargetCandidate(row.foreground, kDesktop), row.expected);
  }
}

// The paste sequence itself is kept whole; under Wine the stale modifiers are lifted before the
// first key goes down, never between its keys.
TEST(DesktopMannersTest, PasteKeysLiftStaleModifiersFirstOnlyUnderWine) {
  for (int32_t code : {1, 2}) {
    SCOPED_TRACE(code);
    std::vector<KeyEvent> paste = PasteKeySequence(code, kScans);
    EXPECT_EQ(DesktopManners(DesktopHost::Windows).PasteKeys(code, kScans), paste);
    std::vector<KeyEvent> expected = StaleModifierRelease();
    ASSERT_FALSE(expected.empty());
    expected.insert(expected.end(), paste.begin(), paste.end());
    EXPECT_EQ(DesktopManners(DesktopHost::Wine).PasteKeys(code, kScans), expected);
  }
}

}  // namespace
}  // namespace qb
