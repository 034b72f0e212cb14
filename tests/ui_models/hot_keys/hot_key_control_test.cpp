#include "ui_models/hot_keys/hot_key_control.h"

#include <gtest/gtest.h>

namespace qb {
namespace {

constexpr ShortCut kCtrlAlt = kShortCutCtrl | kShortCutAlt;

TEST(HotKeyControl, RulesReplaceNoModifierAndShiftAloneByCtrlAlt) {
  struct Case {
    ShortCut in, out;
  };
  const Case cases[] = {
      {'A', kCtrlAlt | 'A'},
      {kShortCutShift | 'A', kCtrlAlt | 'A'},
      {kShortCutCtrl | 'A', kShortCutCtrl | 'A'},
      {kShortCutAlt | 'A', kShortCutAlt | 'A'},
      {kShortCutShift | kShortCutCtrl | 'A', kShortCutShift | kShortCutCtrl | 'A'},
      {kShortCutShift | kShortCutAlt | 0x70, kShortCutShift | kShortCutAlt | 0x70},
      {0, 0},
      {kShortCutCtrl, 0},  // modifiers without a key: no key
  };
  for (const auto& c : cases) EXPECT_EQ(ApplyHotKeyRules(c.in), c.out) << std::hex << c.in;
}

TEST(HotKeyControl, ControlValueConversions) {
  EXPECT_EQ(ShortCutFromHotKeyControl(0x0650), kCtrlAlt | 'P');
  EXPECT_EQ(ShortCutFromHotKeyControl(0x0941), kShortCutShift | 'A') << "EXT is dropped";
  EXPECT_EQ(HotKeyControlFromShortCut(kCtrlAlt | 'P'), 0x0650);
  EXPECT_EQ(HotKeyControlFromShortCut(kShortCutCtrl | 0x2D), 0x0A2D) << "Ins is extended";
  EXPECT_EQ(HotKeyControlFromShortCut(kShortCutCtrl), 0);
  for (ShortCut s : {ShortCut(kShortCutShift | kShortCutCtrl | kShortCutAlt | 'Z'),
                     ShortCut(kShortCutAlt | 0x28), ShortCut(0x7B)})
    EXPECT_EQ(ShortCutFromHotKeyControl(HotKeyControlFromShortCut(s)), s);
}

}  // namespace
}  // namespace qb
