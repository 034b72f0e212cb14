#include "ui/win/control_layout.h"

#include "text/quillbox_error.h"

namespace qb {

RECT ControlLayout::Scale(const RECT& r) const {
  return RECT{Scale(r.left), Scale(r.top), Scale(r.right), Scale(r.bottom)};
}

int ControlLayout::AddFont(const FontSpec& description) {
  fonts_.push_back(FontEntry{description, MakeFont(description, dpi_)});
  return static_cast<int>(fonts_.size() - 1);
}

HWND ControlLayout::Add(HWND parent, const wchar_t* className, const std::wstring& text,
                        DWORD style, int x, int y, int width, int height, int id, int fontIndex,
                        DWORD exStyle) {
  HWND control = CreateWindowExW(exStyle, className, text.c_str(), style | WS_CHILD | WS_VISIBLE,
                                 Scale(x), Scale(y), Scale(width), Scale(height), parent,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                 GetModuleHandleW(nullptr), nullptr);
  if (!control) throw QuillboxError("画面の部品を作成できません。");
  Adopt(control, x, y, width, height, fontIndex);
  return control;
}

void ControlLayout::Adopt(HWND control, int x, int y, int width, int height, int fontIndex) {
  controls_.push_back(ControlEntry{control, RECT{x, y, x + width, y + height}, fontIndex});
  Place(controls_.back(), false);
}

void ControlLayout::Move(HWND control, int x, int y, int width, int height) {
  for (ControlEntry& c : controls_) {
    if (c.hwnd == control) {
      c.rect96 = RECT{x, y, x + width, y + height};
      Place(c, true);
      return;
    }
  }
}

void ControlLayout::ApplyDpi(int dpi) {
  dpi_ = dpi;
  for (FontEntry& entry : fonts_) entry.font = MakeFont(entry.description, dpi_);
  for (const ControlEntry& c : controls_) Place(c, true);
}

void ControlLayout::Place(const ControlEntry& c, bool redraw) const {
  RECT r = Scale(c.rect96);
  SetWindowPos(c.hwnd, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
               SWP_NOZORDER | SWP_NOACTIVATE);
  if (c.fontIndex >= 0 && c.fontIndex < static_cast<int>(fonts_.size())) {
    SendMessageW(c.hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(Font(c.fontIndex)), redraw);
  }
}

}  // namespace qb
