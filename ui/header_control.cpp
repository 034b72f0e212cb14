#include "ui/header_control.h"

#include <commctrl.h>

#include "text/quillbox_error.h"

namespace qb {

HeaderControl::~HeaderControl() {
  Destroy();
}

void HeaderControl::Create(HWND parent, const RECT& r, int id) {
  hwnd_ = CreateWindowExW(0, WC_HEADERW, L"", WS_CHILD | WS_VISIBLE | HDS_HORZ | HDS_FULLDRAG,
                          r.left, r.top, r.right - r.left, r.bottom - r.top, parent,
                          reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                          GetModuleHandleW(nullptr), nullptr);
  if (!hwnd_) throw QuillboxError("画面の部品を作成できません。");
}

void HeaderControl::Destroy() {
  if (!hwnd_) return;
  DestroyWindow(hwnd_);
  hwnd_ = nullptr;
  std::vector<Observer*> told = std::move(observers_);
  for (Observer* o : told) o->HeaderControlDestroyed(*this);
}

void HeaderControl::AddSection(const std::wstring& text, int width, SectionAlign align) {
  HDITEMW item{};
  item.mask = HDI_TEXT | HDI_WIDTH | HDI_FORMAT;
  item.cxy = width;
  item.pszText = const_cast<wchar_t*>(text.c_str());
  item.fmt = HDF_STRING | (align == SectionAlign::Right    ? HDF_RIGHT
                           : align == SectionAlign::Center ? HDF_CENTER
                                                           : HDF_LEFT);
  int count = static_cast<int>(SendMessageW(hwnd_, HDM_GETITEMCOUNT, 0, 0));
  SendMessageW(hwnd_, HDM_INSERTITEMW, static_cast<WPARAM>(count), reinterpret_cast<LPARAM>(&item));
}

std::vector<HeaderSection> HeaderControl::Sections() const {
  std::vector<HeaderSection> sections;
  if (!hwnd_) return sections;
  int count = static_cast<int>(SendMessageW(hwnd_, HDM_GETITEMCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    RECT r{};
    SendMessageW(hwnd_, HDM_GETITEMRECT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&r));
    HDITEMW item{};
    item.mask = HDI_FORMAT;
    SendMessageW(hwnd_, HDM_GETITEMW, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
    SectionAlign align = (item.fmt & HDF_JUSTIFYMASK) == HDF_RIGHT    ? SectionAlign::Right
                         : (item.fmt & HDF_JUSTIFYMASK) == HDF_CENTER ? SectionAlign::Center
                                                                      : SectionAlign::Left;
    sections.push_back(HeaderSection{r.left, r.right, align});
  }
  return sections;
}

void HeaderControl::ScaleWidths(int fromDpi, int toDpi) {
  if (!hwnd_ || fromDpi == toDpi) return;
  int count = static_cast<int>(SendMessageW(hwnd_, HDM_GETITEMCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    HDITEMW item{};
    item.mask = HDI_WIDTH;
    SendMessageW(hwnd_, HDM_GETITEMW, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
    item.cxy = MulDiv(item.cxy, toDpi, fromDpi);
    SendMessageW(hwnd_, HDM_SETITEMW, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
  }
}

}  // namespace qb
