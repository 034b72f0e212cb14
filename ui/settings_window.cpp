#include "ui/settings_window.h"

#include "ui/win/error_box.h"

namespace qb {

// Stands in until the settings window exists: says so instead of opening nothing.
void SettingsWindow::DispForm() {
  ShowMessageBox(host_.Handle(),
                 "設定ウィンドウはまだ使えません。設定はプログラムと同じフォルダの .ini "
                 "ファイルで変更できます。");
}

void SettingsWindow::DestroyForms() {
  host_.ReleaseReplaceForm();
}

bool SettingsWindow::IsOpen() const {
  return IsWindowVisible(host_.Handle()) != FALSE;
}

bool SettingsWindow::HandleMessage(UINT, WPARAM, LPARAM, LRESULT&) {
  return false;
}

}  // namespace qb
