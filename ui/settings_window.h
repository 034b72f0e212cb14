// The settings window: the main form shown with its tabs.
#pragma once

#include <windows.h>

#include "ui/main_form_host.h"

namespace qb {

class SettingsWindow {
 public:
  explicit SettingsWindow(MainFormHost& host) : host_(host) {}

  // Opens the settings window (tray left click, "メインウィンドウを開く(&O)").
  void DispForm();
  // Hides and releases the panel forms and an open Replace dialog.
  void DestroyForms();
  // True while the settings window is shown: hot keys and tray clicks then do nothing.
  bool IsOpen() const;
  // The main form's messages (all but WM_CREATE and WM_DESTROY), offered here first; true when
  // handled, with the message's result set.
  bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
  // Every message of the loop before it is dispatched (dialog keys); true when consumed.
  bool PreTranslateMessage(MSG& message);

 private:
  MainFormHost& host_;
};

}  // namespace qb
