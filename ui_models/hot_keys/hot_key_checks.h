// The two hot keys are checked before they are taken: the same key on both rows is refused, and a
// key that another program holds is reported by name, at start-up and on the settings window's OK.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui_models/hot_keys/hot_key_text.h"

namespace qb {

// True when both texts name one key; they are compared as keys, so "ctrl+alt+p" is "Ctrl+Alt+P".
// No key is never the same as another.
bool SameHotKey(std::string_view a, std::string_view b, KeyNamePort& names);

// The messages, UTF-8. keyText is the hot-key text as shown; rowCaption names its row.
std::string SameHotKeyMessage(std::string_view keyText);

struct TakenHotKey {
  std::string keyText;     // UTF-8
  std::string rowCaption;  // UTF-8
};
// Empty when nothing was taken.
std::string TakenHotKeysMessage(const std::vector<TakenHotKey>& taken);

}  // namespace qb
