// Hot keys as the settings file holds them ("Ctrl+Alt+P") and as the platform registers them: a
// 16-bit shortcut, the virtual-key code in the low byte plus the modifier flags.
#pragma once

#include <cstdint>
#include <string_view>

#include "text/sjis.h"

namespace qb {

using ShortCut = uint16_t;
inline constexpr ShortCut kShortCutShift = 0x2000;
inline constexpr ShortCut kShortCutCtrl = 0x4000;
inline constexpr ShortCut kShortCutAlt = 0x8000;
inline constexpr ShortCut kShortCutKeyMask = 0x00FF;

// The keyboard layout's names of the keys that have no fixed name.
class KeyNamePort {
 public:
  virtual ~KeyNamePort() = default;
  // The layout's name of a virtual key (cp932), empty when it has none.
  virtual SjisString KeyName(uint8_t virtualKey) = 0;
};

// "Shift+", "Ctrl+", "Alt+" in that order, then the key's name; the empty text for no key or a
// key without a name.
SjisString ShortCutToText(ShortCut shortCut, KeyNamePort& names);

// The prefixes "Shift+", "Ctrl+" (or "^") and "Alt+" in any order and case, then the name of the
// first key code from 8 up whose name matches without regard to case; 0 when nothing matches.
ShortCut TextToShortCut(std::string_view text, KeyNamePort& names);

}  // namespace qb
