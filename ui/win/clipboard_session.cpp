#include "ui/win/clipboard_session.h"

#include "text/quillbox_error.h"

namespace qb {

ClipboardSession::ClipboardSession(HWND owner) {
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    if (OpenClipboard(owner)) return;
    Sleep(kPauseMs);
  }
  throw QuillboxError(
      "クリップボードを開けません。ほかのプログラムが使用中です。しばらくしてからもう一度実行してく"
      "ださい。");
}

}  // namespace qb
