// The clipboard opened for one access and closed on every path out of it.
#pragma once

#include <windows.h>

namespace qb {

class ClipboardSession {
 public:
  // Another program may hold the clipboard open for a moment: tries again for a short, bounded
  // time, then throws QuillboxError so that the user is told (never a silent no-op).
  explicit ClipboardSession(HWND owner);
  ~ClipboardSession() { CloseClipboard(); }
  ClipboardSession(const ClipboardSession&) = delete;
  ClipboardSession& operator=(const ClipboardSession&) = delete;

  static constexpr int kAttempts = 20;
  static constexpr DWORD kPauseMs = 25;  // about half a second in all
};

}  // namespace qb
