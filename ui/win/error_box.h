// The program's own message boxes, all titled "Quillbox".
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace qb {

void ShowMessageBox(HWND owner, std::string_view utf8Text, UINT icon = MB_ICONINFORMATION);

// Any message box of the program: it takes the keyboard when it appears. Its MessageBoxW result.
int MessageBoxWithKeyboard(HWND owner, const std::wstring& text, UINT type);

// Shows the exception being handled in an error box; call only inside a catch block. Events
// end here so that an error never escapes into the message loop and the program goes on.
void ReportCurrentException(HWND owner) noexcept;

}  // namespace qb
