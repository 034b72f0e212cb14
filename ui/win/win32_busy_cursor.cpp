#include "ui/win/win32_busy_cursor.h"

namespace qb {

void Win32BusyCursor::Show() {
  saved_.push_back(SetCursor(LoadCursorW(nullptr, IDC_WAIT)));
}

void Win32BusyCursor::Restore() {
  if (saved_.empty()) return;
  SetCursor(saved_.back());
  saved_.pop_back();
}

}  // namespace qb
