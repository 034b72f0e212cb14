#include "ui_models/phrase_popup/paste_keys.h"

namespace qb {

namespace {

constexpr uint8_t kVkShift = 0x10;
constexpr uint8_t kVkControl = 0x11;
constexpr uint8_t kVkMenu = 0x12;
constexpr uint8_t kVkInsert = 0x2D;
constexpr uint8_t kVkV = 0x56;

}  // namespace

std::vector<KeyEvent> PasteKeySequence(int32_t outputKeyCode, ModifierScanCodes scans) {
  if (outputKeyCode == 1) {
    return {{kVkControl, scans.control, 0},
            {kVkV, 0, 0},
            {kVkV, 0, kKeyEventKeyUp},
            {kVkControl, scans.control, kKeyEventKeyUp}};
  }
  return {{kVkShift, scans.shift, kKeyEventExtended},
          {kVkInsert, 0, kKeyEventExtended},
          {kVkInsert, 0, kKeyEventExtended | kKeyEventKeyUp},
          {kVkShift, scans.shift, kKeyEventExtended | kKeyEventKeyUp}};
}

std::vector<KeyEvent> StaleModifierRelease() {
  return {{kVkMenu, 0, kKeyEventKeyUp}, {kVkShift, 0, kKeyEventKeyUp}};
}

}  // namespace qb
