#include "ui_models/hot_keys/hot_key_text.h"

#include <gtest/gtest.h>

#include <map>

#include "tests/support/sjis_text.h"

namespace qb {
namespace {

using test::Sjis;

// A layout that names a few punctuation and special keys.
class TableKeyNames : public KeyNamePort {
 public:
  SjisString KeyName(uint8_t vk) override {
    static const std::map<uint8_t, SjisString> kNames = {
        {0x10, "Shift"}, {0x13, "Pause"},      {0xBB, ";"},     {0xBD, "-"}, {0xDE, "^"},
        {0xC0, "@"},     {0xF3, Sjis("半角")}, {0x41, "wrong"},  // fixed names win over the
                                                                 // layout's
    };
    auto it = kNames.find(vk);
    return it == kNames.end() ? SjisString() : it->second;
  }
};

TEST(HotKeyText, WritesPrefixesInOrderAndTheKeysName) {
  TableKeyNames names;
  struct Case {
    ShortCut shortCut;
    SjisString text;
  };
  const Case cases[] = {
      {kShortCutCtrl | kShortCutAlt | 'P', "Ctrl+Alt+P"},
      {kShortCutAlt | kShortCutShift | kShortCutCtrl | 'A', "Shift+Ctrl+Alt+A"},
      {'7', "7"},
      {0x67, "7"},  // keypad digits write the plain digit
      {kShortCutShift | 0x70, "Shift+F1"},
      {0x87, "F24"},
      {0x08, "BkSp"},
      {0x0D, "Enter"},
      {kShortCutCtrl | 0x2E, "Ctrl+Del"},
      {0x22, "PgDn"},
      {kShortCutCtrl | 0xBB, "Ctrl+;"},
      {kShortCutAlt | 0xF3, Sjis("Alt+半角")},
      {kShortCutCtrl | 0x07, ""},  // a key without a name
      {kShortCutCtrl, ""},
      {0, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(ShortCutToText(c.shortCut, names), c.text) << c.shortCut;
}

TEST(HotKeyText, ReadsPrefixesInAnyOrderAndCase) {
  TableKeyNames names;
  struct Case {
    SjisString text;
    ShortCut shortCut;
  };
  const Case cases[] = {
      {"Ctrl+Alt+P", kShortCutCtrl | kShortCutAlt | 'P'},
      {"alt+CTRL+p", kShortCutCtrl | kShortCutAlt | 'P'},
      {"^P", kShortCutCtrl | 'P'},
      {"^Shift+f12", kShortCutCtrl | kShortCutShift | 0x7B},
      {"7", '7'},  // the first code from 8 up: the main digit, not the keypad's
      {"bksp", 0x08},
      {"Ctrl+^", kShortCutCtrl | 0xDE},  // a key named "^" behind a prefix
      {"^", 0xDE},
      {"Ctrl+Shift", kShortCutCtrl | 0x10},
      {Sjis("Alt+半角"), kShortCutAlt | 0xF3},
      {"", 0},
      {"Ctrl+", 0},
      {"Ctrl+NoSuchKey", 0},
      {"F25", 0},
      {" Ctrl+P", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(TextToShortCut(c.text, names), c.shortCut) << c.text;
}

TEST(HotKeyText, EveryNamedKeyReadsBackAsWritten) {
  TableKeyNames names;
  for (int vk = 8; vk <= 0xFF; ++vk) {
    for (ShortCut mods : {0, 0x2000, 0x4000 | 0x8000, 0xE000}) {
      ShortCut shortCut = static_cast<ShortCut>(mods | vk);
      SjisString text = ShortCutToText(shortCut, names);
      if (text.empty()) continue;
      EXPECT_EQ(ShortCutToText(TextToShortCut(text, names), names), text) << vk;
    }
  }
}

}  // namespace
}  // namespace qb
