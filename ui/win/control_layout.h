// Child controls of an ordinary window laid out in 96-DPI pixels: made at the window's DPI and
// placed and given fonts again when the DPI changes.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "ui/win/dpi.h"
#include "ui/win/unique_handle.h"

namespace qb {

class ControlLayout {
 public:
  explicit ControlLayout(int dpi = 96) : dpi_(dpi) {}

  int Dpi() const { return dpi_; }
  int Scale(int value96) const { return ScaleForDpi(value96, dpi_); }
  RECT Scale(const RECT& r96) const;

  // A font in 96-DPI units; the index is for Add.
  int AddFont(const FontSpec& description);
  HFONT Font(int index) const { return fonts_[static_cast<size_t>(index)].font.get(); }

  // A child control at a 96-DPI rectangle, WS_CHILD | WS_VISIBLE added. A negative font index
  // leaves the control's own font. Throws QuillboxError when it cannot be made.
  HWND Add(HWND parent, const wchar_t* className, const std::wstring& text, DWORD style, int x,
           int y, int width, int height, int id = 0, int fontIndex = 0, DWORD exStyle = 0);
  // Places a control made elsewhere (a window of our own) under the layout.
  void Adopt(HWND control, int x, int y, int width, int height, int fontIndex = -1);
  // Gives a control a new 96-DPI rectangle.
  void Move(HWND control, int x, int y, int width, int height);

  // Fonts made anew and every control placed again.
  void ApplyDpi(int dpi);

 private:
  struct FontEntry {
    FontSpec description;
    UniqueFont font;
  };
  struct ControlEntry {
    HWND hwnd;
    RECT rect96;
    int fontIndex;
  };
  void Place(const ControlEntry& c, bool redraw) const;

  int dpi_;
  std::vector<FontEntry> fonts_;
  std::vector<ControlEntry> controls_;
};

}  // namespace qb
