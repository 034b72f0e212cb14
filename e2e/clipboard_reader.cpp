// For the end-to-end tests: another Windows program that reads the clipboard's text as it is. The
// X clipboard cannot show it, as Wine turns CR LF into LF on the way out. Usage:
//   qb_clipboard_reader.exe FILE [AFTER]
// With AFTER (a clipboard sequence number printed by an earlier run) it first waits, up to 20 s,
// until the clipboard has changed since then. It writes the CF_UNICODETEXT as UTF-8 to FILE, line
// ends untouched, prints the clipboard's sequence number and the window class of its owner (which
// program put the text there) and exits 0; 1 when the clipboard did not change or holds no text
// (for five seconds), 2 on a bad argument.
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <fstream>
#include <string>

#include "clipboard_session.h"

namespace {

// The clipboard's text as UTF-8, read inside an open session; false when it holds none.
bool ReadText(std::string& utf8) {
  HANDLE data = GetClipboardData(CF_UNICODETEXT);
  if (!data) return false;
  const auto* text = static_cast<const wchar_t*>(GlobalLock(data));
  if (!text) return false;
  const int units = static_cast<int>(wcsnlen(text, GlobalSize(data) / sizeof(wchar_t)));
  const int bytes = WideCharToMultiByte(CP_UTF8, 0, text, units, nullptr, 0, nullptr, nullptr);
  utf8.assign(static_cast<size_t>(bytes), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, units, utf8.data(), bytes, nullptr, nullptr);
  GlobalUnlock(data);
  return true;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 2) return 2;
  if (argc > 2) {
    wchar_t* end = nullptr;
    const DWORD after = std::wcstoul(argv[2], &end, 10);
    if (*end != L'\0') return 2;
    int i = 0;
    for (; i < 400 && GetClipboardSequenceNumber() == after; ++i) Sleep(50);
    if (i == 400) return 1;
  }
  qb_e2e::OwnerWindow owner;
  std::string utf8;
  DWORD sequence = 0;
  wchar_t ownerClass[256] = L"-";
  // Wine takes a new X selection over in steps (the clipboard emptied, the formats announced, the
  // text fetched from its X owner when asked), and under load a read can fall between them: a
  // clipboard without text is read again for five seconds before it counts as such.
  for (int attempt = 0;; ++attempt) {
    qb_e2e::ClipboardSession clipboard(owner.Get());
    if (!clipboard.IsOpen()) return 1;
    if (ReadText(utf8)) {
      sequence = GetClipboardSequenceNumber();  // nobody can change it while it is open here
      if (HWND by = GetClipboardOwner()) GetClassNameW(by, ownerClass, 256);
      break;
    }
    if (attempt == 50) return 1;
    Sleep(100);
  }
  std::ofstream file(argv[1], std::ios::binary | std::ios::trunc);
  if (!file.write(utf8.data(), static_cast<std::streamsize>(utf8.size()))) return 1;
  std::printf("%lu %ls\n", static_cast<unsigned long>(sequence), ownerClass);
  return 0;
}
