#include "ui_models/resident_events.h"

#include <gtest/gtest.h>

namespace qb {
namespace {

TEST(ResidentEventsTest, TrayMessages) {
  struct Case {
    const char* what;
    uint32_t message;
    ResidentState state;
    TrayResponse expected;
  } cases[] = {
      {"right press: popup", kWmRButtonDown, {}, {false, true, true, false}},
      {"right press, settings open", kWmRButtonDown, {true, false, false}, {}},
      {"right press, Replace open", kWmRButtonDown, {false, true, false}, {}},
      {"left press: settings window", kWmLButtonDown, {}, {false, true, false, true}},
      {"left press, settings open: only forward",
       kWmLButtonDown,
       {true, false, false},
       {false, true, false, false}},
      {"left press, Replace open: only forward",
       kWmLButtonDown,
       {false, true, false},
       {false, true, false, false}},
      {"mouse move: offer the target", kWmMouseMove, {}, {true, false, false, false}},
      {"right release", 0x205, {}, {}},
      {"left double click", 0x203, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(TrayNotifyResponse(c.message, c.state), c.expected);
  }
}

TEST(ResidentEventsTest, HotKeys) {
  EXPECT_EQ(HotKeyPressResponse(0, {}), HotKeyResponse::OperationPopup);
  EXPECT_EQ(HotKeyPressResponse(1, {}), HotKeyResponse::PhrasePopup);
  EXPECT_EQ(HotKeyPressResponse(2, {}), HotKeyResponse::Ignore);
  EXPECT_EQ(HotKeyPressResponse(-1, {}), HotKeyResponse::Ignore);
  EXPECT_EQ(HotKeyPressResponse(1, {true, false, false}), HotKeyResponse::Ignore);
  EXPECT_EQ(HotKeyPressResponse(0, {false, false, true}), HotKeyResponse::Ignore);
  // The Replace dialog leaves the hot keys working.
  EXPECT_EQ(HotKeyPressResponse(1, {false, true, false}), HotKeyResponse::PhrasePopup);
}

}  // namespace
}  // namespace qb
