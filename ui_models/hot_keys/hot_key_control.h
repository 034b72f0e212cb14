// The hot-key entry control's value and its rules, apart from the control itself.
#pragma once

#include <cstdint>

#include "ui_models/hot_keys/hot_key_text.h"

namespace qb {

// The control's word: the virtual key in the low byte, its HOTKEYF_* flags in the high byte.
using HotKeyControlValue = uint16_t;
inline constexpr uint8_t kHotKeyFShift = 0x01;
inline constexpr uint8_t kHotKeyFControl = 0x02;
inline constexpr uint8_t kHotKeyFAlt = 0x04;
inline constexpr uint8_t kHotKeyFExt = 0x08;

ShortCut ShortCutFromHotKeyControl(HotKeyControlValue value);
// Sets the extended flag for the keys of the navigation block, so that the control names them
// "Ins" and not after the numeric keypad.
HotKeyControlValue HotKeyControlFromShortCut(ShortCut shortCut);

// A key with no modifier, or with Shift alone, is not a hot key: Ctrl+Alt takes the place of its
// modifiers. No key stays no key.
ShortCut ApplyHotKeyRules(ShortCut shortCut);

}  // namespace qb
