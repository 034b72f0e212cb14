#include "ui_models/settings_window/settings_window_flow.h"

namespace qb {

void OpenSettingsWindow(SettingsWindowSteps& steps) {
  if (!steps.CreateForms()) return;
  steps.DelHotKey();
  steps.ShowSelectedTab();
  steps.ShowWindow();
}

void ConfirmSettingsWindow(SettingsWindowSteps& steps) {
  if (!steps.AcceptEdits()) return;
  steps.DestroyForms();
  steps.HideWindow();
  steps.KeepPlace();
  steps.DestroyPopup();
  steps.MakePopup();
  steps.AddHotKey();
  steps.SaveSettings();
  steps.LoadSettings();
}

void CancelSettingsWindow(SettingsWindowSteps& steps) {
  steps.DestroyForms();
  steps.HideWindow();
  try {
    steps.LoadSettings();
  } catch (...) {
    steps.AddHotKey();
    throw;
  }
  steps.AddHotKey();
  if (steps.KeepPlace()) steps.SavePlaceQuietly();
}

}  // namespace qb
