#include "ui_models/hot_keys/hot_key_control.h"

namespace qb {

namespace {

bool IsExtendedKey(uint8_t vk) {
  return (vk >= 0x21 && vk <= 0x28)    // PgUp, PgDn, End, Home, arrows
         || vk == 0x2D || vk == 0x2E   // Ins, Del
         || vk == 0x6F || vk == 0x90;  // numeric-keypad divide, Num Lock
}

}  // namespace

ShortCut ShortCutFromHotKeyControl(HotKeyControlValue value) {
  uint8_t flags = static_cast<uint8_t>(value >> 8);
  ShortCut s = value & kShortCutKeyMask;
  if (flags & kHotKeyFShift) s |= kShortCutShift;
  if (flags & kHotKeyFControl) s |= kShortCutCtrl;
  if (flags & kHotKeyFAlt) s |= kShortCutAlt;
  return s;
}

HotKeyControlValue HotKeyControlFromShortCut(ShortCut shortCut) {
  uint8_t vk = static_cast<uint8_t>(shortCut & kShortCutKeyMask);
  if (vk == 0) return 0;
  uint8_t flags = 0;
  if (shortCut & kShortCutShift) flags |= kHotKeyFShift;
  if (shortCut & kShortCutCtrl) flags |= kHotKeyFControl;
  if (shortCut & kShortCutAlt) flags |= kHotKeyFAlt;
  if (IsExtendedKey(vk)) flags |= kHotKeyFExt;
  return static_cast<HotKeyControlValue>(flags << 8 | vk);
}

ShortCut ApplyHotKeyRules(ShortCut shortCut) {
  ShortCut key = shortCut & kShortCutKeyMask;
  if (key == 0) return 0;
  ShortCut modifiers = shortCut & (kShortCutShift | kShortCutCtrl | kShortCutAlt);
  if (modifiers == 0 || modifiers == kShortCutShift) modifiers = kShortCutCtrl | kShortCutAlt;
  return key | modifiers;
}

}  // namespace qb
