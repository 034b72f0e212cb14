// Layouts are written in 96-DPI pixels and scaled to the monitor a window is on.
#pragma once

#include <windows.h>

#include <string>

#include "ui/win/unique_handle.h"

namespace qb {

inline int ScaleForDpi(int value96, int dpi) {
  return MulDiv(value96, dpi, 96);
}

// The DPI of the window's monitor (96 when the system cannot tell).
int DpiOf(HWND hwnd);

// The frame size that holds a client area of the given size at that DPI.
SIZE OuterSizeForClient(SIZE client, DWORD style, DWORD exStyle, bool hasMenu, int dpi);

struct FontSpec {
  std::wstring face;
  int pixelHeight96 = 12;  // character height at 96 DPI
  bool bold = false;
  bool underline = false;
  BYTE charSet = DEFAULT_CHARSET;
};

UniqueFont MakeFont(const FontSpec& description, int dpi);

// The form font of the program's windows: "ＭＳ Ｐゴシック" 12 pixels, Shift-JIS character set.
FontSpec FormFont();

}  // namespace qb
