#include "ui/win/win32_key_names.h"

#include <gtest/gtest.h>

namespace qb {
namespace {

TEST(Win32KeyNames, HotKeyTextThroughTheKeyboardLayout) {
  Win32KeyNames names;
  EXPECT_EQ(ShortCutToText(kShortCutCtrl | kShortCutAlt | 'P', names), "Ctrl+Alt+P");
  EXPECT_EQ(TextToShortCut("ctrl+alt+p", names), kShortCutCtrl | kShortCutAlt | 'P');
  // Whatever the layout calls its other keys, a written key reads back as the same text.
  int named = 0;
  for (int vk = 8; vk <= 0xFF; ++vk) {
    SjisString text = ShortCutToText(static_cast<ShortCut>(kShortCutShift | vk), names);
    if (text.empty()) continue;
    ++named;
    EXPECT_EQ(ShortCutToText(TextToShortCut(text, names), names), text) << vk;
  }
  EXPECT_GT(named, 60);
}

}  // namespace
}  // namespace qb
