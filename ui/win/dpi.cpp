#include "ui/win/dpi.h"

namespace qb {

namespace {

// Resolved at run time: older systems (and some Wine versions) lack the per-DPI calls.
template <class Fn>
Fn User32Function(const char* name) {
  HMODULE user32 = GetModuleHandleW(L"user32.dll");
  return user32 ? reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(user32, name)))
                : nullptr;
}

}  // namespace

int DpiOf(HWND hwnd) {
  using GetDpiForWindowFn = UINT(WINAPI*)(HWND);
  static const auto getDpiForWindow = User32Function<GetDpiForWindowFn>("GetDpiForWindow");
  UINT dpi = hwnd && getDpiForWindow ? getDpiForWindow(hwnd) : 0;
  if (dpi == 0) {
    HDC screen = GetDC(nullptr);
    dpi = static_cast<UINT>(GetDeviceCaps(screen, LOGPIXELSY));
    ReleaseDC(nullptr, screen);
  }
  return dpi ? static_cast<int>(dpi) : 96;
}

SIZE OuterSizeForClient(SIZE client, DWORD style, DWORD exStyle, bool hasMenu, int dpi) {
  using AdjustForDpiFn = BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT);
  static const auto adjustForDpi = User32Function<AdjustForDpiFn>("AdjustWindowRectExForDpi");
  RECT rect{0, 0, client.cx, client.cy};
  if (!adjustForDpi || !adjustForDpi(&rect, style, hasMenu, exStyle, static_cast<UINT>(dpi))) {
    AdjustWindowRectEx(&rect, style, hasMenu, exStyle);
  }
  return SIZE{rect.right - rect.left, rect.bottom - rect.top};
}

UniqueFont MakeFont(const FontSpec& description, int dpi) {
  LOGFONTW lf{};
  lf.lfHeight = -ScaleForDpi(description.pixelHeight96, dpi);
  lf.lfWeight = description.bold ? FW_BOLD : FW_NORMAL;
  lf.lfUnderline = description.underline;
  lf.lfCharSet = description.charSet;
  lf.lfQuality = DEFAULT_QUALITY;
  description.face.copy(lf.lfFaceName, LF_FACESIZE - 1);
  return UniqueFont(CreateFontIndirectW(&lf));
}

FontSpec FormFont() {
  return FontSpec{L"ＭＳ Ｐゴシック", 12, false, false, SHIFTJIS_CHARSET};
}

}  // namespace qb
