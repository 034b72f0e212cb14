// When a phrase pasted into the target window gives the user's clipboard back. The phrase goes on
// the clipboard to be rendered on request, so the target's read of it is seen; the clipboard
// comes back a moment after that read (the target may ask for more than one format), or, when no
// read is seen (a clipboard history that read it at once, a target that took the text some other
// way), after a longer wait. A clipboard that someone else has changed meanwhile is left alone.
#pragma once

#include <cstdint>

namespace qb {

enum class RestoreStep { Wait, Restore, Drop };

class ClipboardRestore {
 public:
  static constexpr uint64_t kAfterReadMs = 300;
  static constexpr uint64_t kWithoutReadMs = 2000;

  // The paste keys went to the target.
  void KeysSent(uint64_t nowMs);
  // The phrase was read from the clipboard.
  void PhraseRead(uint64_t nowMs);
  // Another program put something new on the clipboard.
  void ClipboardTaken() { taken_ = true; }
  bool Pending() const { return sent_; }
  // What to do now; after Restore or Drop nothing is pending any more.
  RestoreStep Poll(uint64_t nowMs);

 private:
  bool sent_ = false;
  bool read_ = false;
  bool taken_ = false;
  uint64_t sentAt_ = 0;
  uint64_t readAt_ = 0;
};

}  // namespace qb
