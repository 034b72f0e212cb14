#include "app/help_file.h"

#include <shellapi.h>

#include "ui/win/error_box.h"

namespace qb {

namespace {

bool IsFile(const FilePath& path) {
  DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace

void OpenHelp(HWND owner, const FilePath& exePath) {
  FilePath hlp = WithExtension(exePath, ".hlp");
  // Windows no longer ships a viewer for .hlp files; WinHelp then fails and the page is shown.
  if (IsFile(hlp) && WinHelpW(owner, hlp.c_str(), HELP_FINDER, 0)) return;
  FilePath page = WithExtension(exePath, ".html");
  if (IsFile(page)) {
    auto result = reinterpret_cast<INT_PTR>(
        ShellExecuteW(owner, L"open", page.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
    if (result > 32) return;
  }
  ShowMessageBox(owner,
                 "ヘルプを表示できません。\n" + PathToUtf8(page) +
                     " が見つからないか、開くプログラムがありません。",
                 MB_ICONWARNING);
}

std::wstring HelpPageAddress(const FilePath& exePath) {
  std::wstring path = WithExtension(exePath, ".html");
  for (wchar_t& c : path) {
    if (c == L'\\') c = L'/';
  }
  return L"file:///" + path;
}

}  // namespace qb
