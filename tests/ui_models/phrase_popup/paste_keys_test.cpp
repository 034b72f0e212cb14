#include "ui_models/phrase_popup/paste_keys.h"

#include <gtest/gtest.h>

namespace qb {
namespace {

TEST(PasteKeysTest, CtrlVForOneShiftInsertForAnyOtherValue) {
  ModifierScanCodes scans{0x1D, 0x2A};
  EXPECT_EQ(PasteKeySequence(1, scans),
            (std::vector<KeyEvent>{{0x11, 0x1D, 0}, {0x56, 0, 0}, {0x56, 0, 2}, {0x11, 0x1D, 2}}));
  std::vector<KeyEvent> shiftInsert{{0x10, 0x2A, 1}, {0x2D, 0, 1}, {0x2D, 0, 3}, {0x10, 0x2A, 3}};
  for (int32_t code : {2, 0, -1, 3}) {
    SCOPED_TRACE(code);
    EXPECT_EQ(PasteKeySequence(code, scans), shiftInsert);
  }
}

// Alt, then Shift, both lifted.
TEST(PasteKeysTest, StaleModifierReleaseLiftsAltAndShift) {
  EXPECT_EQ(StaleModifierRelease(),
            (std::vector<KeyEvent>{{0x12, 0, kKeyEventKeyUp}, {0x10, 0, kKeyEventKeyUp}}));
}

}  // namespace
}  // namespace qb
