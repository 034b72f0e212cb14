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
  // The main form's messages, offered here first; true when handled (result set).
  bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

 private:
  MainFormHost& host_;
};

}  // namespace qb
