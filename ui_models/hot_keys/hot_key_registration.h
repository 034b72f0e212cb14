// A shortcut as the platform's hot-key registration takes it.
#pragma once

#include <cstdint>

#include "ui_models/hot_keys/hot_key_text.h"

namespace qb {

inline constexpr uint32_t kModAlt = 1;      // MOD_ALT
inline constexpr uint32_t kModControl = 2;  // MOD_CONTROL
inline constexpr uint32_t kModShift = 4;    // MOD_SHIFT

struct HotKeyParts {
  uint32_t modifiers = 0;
  uint32_t virtualKey = 0;  // the shortcut without its three modifier flags
  bool operator==(const HotKeyParts&) const = default;
};

HotKeyParts SplitShortCut(ShortCut shortCut);

// The two hot keys of the main form.
inline constexpr int kHotKeyOperationPopup = 0;  // Ini.RightClick
inline constexpr int kHotKeyPhrasePopup = 1;     // Ini.TeikeiMenu

}  // namespace qb
