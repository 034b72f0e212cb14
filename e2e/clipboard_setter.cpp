// For the end-to-end tests: another Windows program that puts text on the clipboard as it is. The
// X clipboard cannot do that, as Wine turns its LF into CR LF. It puts the UTF-8 text of the file
// named by its first argument on the clipboard as CF_UNICODETEXT, line ends untouched, and exits 0.
#include <windows.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "clipboard_session.h"

namespace {

// Memory for the clipboard: freed here unless the clipboard took it.
class GlobalMemory {
 public:
  explicit GlobalMemory(size_t bytes) : handle_(GlobalAlloc(GMEM_MOVEABLE, bytes)) {}
  ~GlobalMemory() {
    if (handle_) GlobalFree(handle_);
  }
  GlobalMemory(const GlobalMemory&) = delete;
  GlobalMemory& operator=(const GlobalMemory&) = delete;
  HGLOBAL Get() const { return handle_; }
  void Release() { handle_ = nullptr; }

 private:
  HGLOBAL handle_;
};

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 2) return 2;
  std::ifstream file(argv[1], std::ios::binary);
  if (!file) return 2;
  const std::string utf8((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  const int units =
      MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  if (units == 0 && !utf8.empty()) return 2;
  GlobalMemory memory((static_cast<size_t>(units) + 1) * sizeof(wchar_t));
  if (!memory.Get()) return 1;
  auto* text = static_cast<wchar_t*>(GlobalLock(memory.Get()));
  if (!text) return 1;
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), text, units);
  text[units] = L'\0';
  GlobalUnlock(memory.Get());

  qb_e2e::OwnerWindow owner;
  qb_e2e::ClipboardSession clipboard(owner.Get());
  if (!clipboard.IsOpen() || !EmptyClipboard()) return 1;
  if (!SetClipboardData(CF_UNICODETEXT, memory.Get())) return 1;
  memory.Release();  // the clipboard owns it now
  return 0;
}
