#include "ui/settings_window.h"

namespace qb {

// Until the tabs exist, the window opens empty with its menu; closing it puts the hot keys back.
void SettingsWindow::DispForm() {
  host_.DelHotKey();
  ShowWindow(host_.Handle(), SW_SHOW);
}

void SettingsWindow::DestroyForms() {
  host_.ReleaseReplaceForm();
}

bool SettingsWindow::IsOpen() const {
  return IsWindowVisible(host_.Handle()) != FALSE;
}

bool SettingsWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
  if (message == WM_SYSCOMMAND && (wParam & 0xFFF0) == SC_CLOSE) {
    DestroyForms();
    ShowWindow(host_.Handle(), SW_HIDE);
    host_.AddHotKey();
    result = 0;
    return true;
  }
  return false;
}

bool SettingsWindow::PreTranslateMessage(MSG&) {
  return false;
}

}  // namespace qb
