// The keystrokes that paste an expanded phrase into the target window.
#pragma once

#include <cstdint>
#include <vector>

namespace qb {

inline constexpr uint32_t kKeyEventExtended = 1;  // KEYEVENTF_EXTENDEDKEY
inline constexpr uint32_t kKeyEventKeyUp = 2;     // KEYEVENTF_KEYUP

struct KeyEvent {
  uint8_t virtualKey;
  uint8_t scanCode;
  uint32_t flags;
  bool operator==(const KeyEvent&) const = default;
};

// The layout's scan codes of the two modifiers the sequences use.
struct ModifierScanCodes {
  uint8_t control;
  uint8_t shift;
};

// outputKeyCode 1: Ctrl+V; any other value: Shift+Insert (as extended keys).
std::vector<KeyEvent> PasteKeySequence(int32_t outputKeyCode, ModifierScanCodes scans);

// Key-ups for Alt and Shift, for a target that may still believe them held after the hot key
// (a no-op where they are up). Only needed where the window system loses those key-ups.
std::vector<KeyEvent> StaleModifierRelease();

}  // namespace qb
