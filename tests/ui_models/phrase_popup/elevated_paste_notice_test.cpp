#include "ui_models/phrase_popup/elevated_paste_notice.h"

#include <gtest/gtest.h>

namespace qb {
namespace {

TEST(ElevatedPasteNotice, TellsOncePerElevatedTargetAndSendsKeysOtherwise) {
  ElevatedPasteNotice notice;
  EXPECT_EQ(notice.Decide(1, false), PasteDelivery::SendKeys);
  EXPECT_EQ(notice.Decide(2, true), PasteDelivery::TellUser);
  EXPECT_EQ(notice.Decide(2, true), PasteDelivery::LeaveOnClipboard);
  EXPECT_EQ(notice.Decide(1, false), PasteDelivery::SendKeys);  // a normal window in between
  EXPECT_EQ(notice.Decide(2, true), PasteDelivery::LeaveOnClipboard);
  EXPECT_EQ(notice.Decide(3, true), PasteDelivery::TellUser);  // another elevated window
  EXPECT_EQ(notice.Decide(2, true), PasteDelivery::TellUser);
}

}  // namespace
}  // namespace qb
