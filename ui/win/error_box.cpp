#include "ui/win/error_box.h"

#include <exception>
#include <new>

#include "ui/win/desktop_host.h"
#include "ui/win/wide_text.h"

namespace qb {

int MessageBoxWithKeyboard(HWND owner, const std::wstring& text, UINT type) {
  // The box takes the foreground (MB_SETFOREGROUND).
  PrepareForeground(owner, ThisDesktop());
  return MessageBoxW(owner, text.c_str(), L"Quillbox", type | MB_SETFOREGROUND);
}

void ShowMessageBox(HWND owner, std::string_view utf8Text, UINT icon) {
  MessageBoxWithKeyboard(owner, Utf8ToWide(utf8Text), MB_OK | icon);
}

void ReportCurrentException(HWND owner) noexcept {
  try {
    try {
      throw;
    } catch (const std::bad_alloc&) {
      ShowMessageBox(owner, "メモリが不足しています。", MB_ICONERROR);
    } catch (const std::exception& e) {
      ShowMessageBox(owner, e.what(), MB_ICONERROR);
    } catch (...) {
      ShowMessageBox(owner, "予期しないエラーが発生しました。", MB_ICONERROR);
    }
  } catch (...) {
    // Even the box failed (out of memory): nothing more can be told.
  }
}

}  // namespace qb
