#include "ui_models/phrase_popup/clipboard_restore.h"

#include <gtest/gtest.h>

namespace qb {
namespace {

constexpr uint64_t kAfter = ClipboardRestore::kAfterReadMs;
constexpr uint64_t kWithout = ClipboardRestore::kWithoutReadMs;

TEST(ClipboardRestore, ComesBackAfterTheTargetsLastRead) {
  ClipboardRestore r;
  EXPECT_EQ(r.Poll(0), RestoreStep::Wait);  // nothing sent: nothing to do
  r.KeysSent(1000);
  EXPECT_EQ(r.Poll(1100), RestoreStep::Wait);
  r.PhraseRead(1150);
  EXPECT_EQ(r.Poll(1150 + kAfter - 1), RestoreStep::Wait);
  r.PhraseRead(1400);  // a second format asked for
  EXPECT_EQ(r.Poll(1150 + kAfter), RestoreStep::Wait);
  EXPECT_EQ(r.Poll(1400 + kAfter), RestoreStep::Restore);
  EXPECT_FALSE(r.Pending());
  EXPECT_EQ(r.Poll(9000), RestoreStep::Wait);  // once only
}

TEST(ClipboardRestore, WithoutAReadAfterTheLongerWait) {
  ClipboardRestore r;
  r.KeysSent(50);
  EXPECT_EQ(r.Poll(50 + kWithout - 1), RestoreStep::Wait);
  EXPECT_EQ(r.Poll(50 + kWithout), RestoreStep::Restore);
  // A read before any keys were sent (the phrase's own write) is no paste.
  ClipboardRestore early;
  early.PhraseRead(0);
  EXPECT_EQ(early.Poll(kWithout * 2), RestoreStep::Wait);
}

TEST(ClipboardRestore, ANewerClipboardIsLeftAlone) {
  ClipboardRestore r;
  r.KeysSent(0);
  r.PhraseRead(10);
  r.ClipboardTaken();
  EXPECT_EQ(r.Poll(20), RestoreStep::Drop);
  EXPECT_FALSE(r.Pending());
  // The next paste starts afresh.
  r.KeysSent(100);
  EXPECT_EQ(r.Poll(100 + kWithout), RestoreStep::Restore);
}

}  // namespace
}  // namespace qb
