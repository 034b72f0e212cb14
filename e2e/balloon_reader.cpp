// For the end-to-end tests: what the notification balloons on the screen say. Writes the text of
// every visible tooltip window (balloons are tooltips of the task bar) to the file named by its
// first argument, one per line in UTF-8, and exits 0 when there was any.
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

BOOL CALLBACK Collect(HWND w, LPARAM data) {
  wchar_t cls[64] = {};
  GetClassNameW(w, cls, 64);
  if (wcscmp(cls, L"tooltips_class32") != 0 || !IsWindowVisible(w)) return TRUE;
  wchar_t text[1024] = {};
  DWORD_PTR length = 0;
  if (SendMessageTimeoutW(w, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG,
                          1000, &length) &&
      length > 0) {
    auto& out = *reinterpret_cast<std::wstring*>(data);
    out.append(text, length);
    out += L'\n';
  }
  return TRUE;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 2) return 2;
  std::wstring texts;
  EnumWindows(Collect, reinterpret_cast<LPARAM>(&texts));
  int n = WideCharToMultiByte(CP_UTF8, 0, texts.c_str(), static_cast<int>(texts.size()), nullptr, 0,
                              nullptr, nullptr);
  std::string utf8(static_cast<size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, texts.c_str(), static_cast<int>(texts.size()), utf8.data(), n,
                      nullptr, nullptr);
  FILE* f = _wfopen(argv[1], L"wb");
  if (!f) return 2;
  fwrite(utf8.data(), 1, utf8.size(), f);
  fclose(f);
  return texts.empty() ? 1 : 0;
}
