#include "ui_models/phrase_popup/clipboard_restore.h"

namespace qb {

void ClipboardRestore::KeysSent(uint64_t nowMs) {
  *this = ClipboardRestore();
  sent_ = true;
  sentAt_ = nowMs;
}

void ClipboardRestore::PhraseRead(uint64_t nowMs) {
  if (!sent_) return;
  // The last read counts: a target that asks again is still busy with the paste.
  read_ = true;
  readAt_ = nowMs;
}

RestoreStep ClipboardRestore::Poll(uint64_t nowMs) {
  if (!sent_) return RestoreStep::Wait;
  RestoreStep step = RestoreStep::Wait;
  if (taken_) {
    step = RestoreStep::Drop;
  } else if (read_ ? nowMs - readAt_ >= kAfterReadMs : nowMs - sentAt_ >= kWithoutReadMs) {
    step = RestoreStep::Restore;
  }
  if (step != RestoreStep::Wait) *this = ClipboardRestore();
  return step;
}

}  // namespace qb
