#include "app/help_file.h"

#include <shellapi.h>

#include <system_error>

#include "ui/win/error_box.h"
#include "ui/win/wide_text.h"

namespace qb {

namespace {

std::filesystem::path WithExtension(const std::filesystem::path& exePath, const wchar_t* ext) {
  std::filesystem::path path = exePath;
  path.replace_extension(ext);
  return path;
}

bool IsFile(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

}  // namespace

void OpenHelp(HWND owner, const std::filesystem::path& exePath) {
  std::filesystem::path hlp = WithExtension(exePath, L".hlp");
  // Windows no longer ships a viewer for .hlp files; WinHelp then fails and the page is shown.
  if (IsFile(hlp) && WinHelpW(owner, hlp.c_str(), HELP_FINDER, 0)) return;
  std::filesystem::path page = WithExtension(exePath, L".html");
  if (IsFile(page)) {
    auto result = reinterpret_cast<INT_PTR>(
        ShellExecuteW(owner, L"open", page.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
    if (result > 32) return;
  }
  ShowMessageBox(owner,
                 "ヘルプを表示できません。\n" + WideToUtf8(page.wstring()) +
                     " が見つからないか、開くプログラムがありません。",
                 MB_ICONWARNING);
}

std::wstring HelpPageAddress(const std::filesystem::path& exePath) {
  std::wstring path = WithExtension(exePath, L".html").wstring();
  for (wchar_t& c : path) {
    if (c == L'\\') c = L'/';
  }
  return L"file:///" + path;
}

}  // namespace qb
