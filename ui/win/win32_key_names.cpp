#include "ui/win/win32_key_names.h"

#include <windows.h>

#include "ui/win/wide_text.h"

namespace qb {

SjisString Win32KeyNames::KeyName(uint8_t virtualKey) {
  UINT scan = MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC);
  if (scan == 0) return SjisString();
  wchar_t name[64];
  int n = GetKeyNameTextW(static_cast<LONG>(scan << 16), name, 64);
  if (n <= 0) return SjisString();
  return WideToSjis(std::wstring_view(name, static_cast<size_t>(n)));
}

}  // namespace qb
