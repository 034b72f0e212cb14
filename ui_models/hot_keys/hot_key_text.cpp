#include "ui_models/hot_keys/hot_key_text.h"

#include "settings/ini_fields.h"

namespace qb {

namespace {

// The names that do not depend on the keyboard layout, by virtual-key code.
SjisString FixedKeyName(uint8_t vk) {
  if ((vk >= '0' && vk <= '9') || (vk >= 'A' && vk <= 'Z'))
    return SjisString(1, static_cast<char>(vk));
  if (vk >= 0x60 && vk <= 0x69) return SjisString(1, static_cast<char>('0' + vk - 0x60));  // keypad
  if (vk >= 0x70 && vk <= 0x87) return "F" + std::to_string(vk - 0x70 + 1);
  switch (vk) {
    case 0x08:
      return "BkSp";
    case 0x09:
      return "Tab";
    case 0x0D:
      return "Enter";
    case 0x1B:
      return "Esc";
    case 0x20:
      return "Space";
    case 0x21:
      return "PgUp";
    case 0x22:
      return "PgDn";
    case 0x23:
      return "End";
    case 0x24:
      return "Home";
    case 0x25:
      return "Left";
    case 0x26:
      return "Up";
    case 0x27:
      return "Right";
    case 0x28:
      return "Down";
    case 0x2D:
      return "Ins";
    case 0x2E:
      return "Del";
    default:
      return SjisString();
  }
}

SjisString KeyNameOf(uint8_t vk, KeyNamePort& names) {
  if (vk == 0) return SjisString();
  SjisString name = FixedKeyName(vk);
  return name.empty() ? names.KeyName(vk) : name;
}

bool StripPrefix(std::string_view& text, std::string_view prefix) {
  if (text.size() < prefix.size() || !EqualsIgnoreCase(text.substr(0, prefix.size()), prefix)) {
    return false;
  }
  text.remove_prefix(prefix.size());
  return true;
}

}  // namespace

SjisString ShortCutToText(ShortCut shortCut, KeyNamePort& names) {
  SjisString name = KeyNameOf(static_cast<uint8_t>(shortCut & kShortCutKeyMask), names);
  if (name.empty()) return name;
  SjisString text;
  if (shortCut & kShortCutShift) text += "Shift+";
  if (shortCut & kShortCutCtrl) text += "Ctrl+";
  if (shortCut & kShortCutAlt) text += "Alt+";
  return text + name;
}

ShortCut TextToShortCut(std::string_view text, KeyNamePort& names) {
  ShortCut flags = 0;
  while (true) {
    if (StripPrefix(text, "Shift+")) {
      flags |= kShortCutShift;
    } else if (StripPrefix(text, "Ctrl+")) {
      flags |= kShortCutCtrl;
    } else if (StripPrefix(text, "Alt+")) {
      flags |= kShortCutAlt;
    } else if (text.size() > 1 && text[0] == '^') {
      // Only with something behind it: a key the layout names "^" stays readable.
      text.remove_prefix(1);
      flags |= kShortCutCtrl;
    } else {
      break;
    }
  }
  if (text.empty()) return 0;
  for (int vk = 8; vk <= 0xFF; ++vk) {
    if (EqualsIgnoreCase(KeyNameOf(static_cast<uint8_t>(vk), names), text)) {
      return static_cast<ShortCut>(flags | vk);
    }
  }
  return 0;
}

}  // namespace qb
