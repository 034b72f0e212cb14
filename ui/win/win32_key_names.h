// Key names from the keyboard layout, for the hot-key text of the settings file.
#pragma once

#include "ui_models/hot_keys/hot_key_text.h"

namespace qb {

// GetKeyNameTextW of the key's scan code (MapVirtualKeyW), in cp932.
class Win32KeyNames : public KeyNamePort {
 public:
  SjisString KeyName(uint8_t virtualKey) override;
};

}  // namespace qb
