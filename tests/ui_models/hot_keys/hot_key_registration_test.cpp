#include "ui_models/hot_keys/hot_key_registration.h"

#include <gtest/gtest.h>

namespace qb {
namespace {

TEST(HotKeyRegistrationTest, SplitShortCutMapsEachFlagToItsModifier) {
  struct Case {
    ShortCut shortCut;
    HotKeyParts expected;
  } cases[] = {
      {0x4000 | 0x8000 | 'P', {kModControl | kModAlt, 'P'}},
      {0x2000 | 0x70, {kModShift, 0x70}},  // Shift+F1
      {0xE000 | 'A', {kModAlt | kModControl | kModShift, 'A'}},
      {'Q', {0, 'Q'}},
      {0, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shortCut);
    EXPECT_EQ(SplitShortCut(c.shortCut), c.expected);
  }
}

}  // namespace
}  // namespace qb
