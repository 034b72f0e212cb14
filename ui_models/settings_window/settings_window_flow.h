// What opening the settings window and closing it with OK or Cancel do, in their order. The
// window implements the steps; the order is what keeps edits, hot keys and the file in step.
#pragma once

namespace qb {

class SettingsWindowSteps {
 public:
  virtual ~SettingsWindowSteps() = default;
  // Creates the missing panel forms; false (all released, nothing shown) when one fails.
  virtual bool CreateForms() = 0;
  // Hides and releases every panel form (a shown one stores its values) and the Replace dialog.
  virtual void DestroyForms() = 0;
  // Selects tab 0 when no tab is selected, then shows the selected tab's panel form.
  virtual void ShowSelectedTab() = 0;
  virtual void ShowWindow() = 0;
  virtual void HideWindow() = 0;
  virtual void DestroyPopup() = 0;
  virtual void MakePopup() = 0;
  virtual void AddHotKey() = 0;
  virtual void DelHotKey() = 0;
  virtual void SaveSettings() = 0;
  virtual void LoadSettings() = 0;
  // What OK takes that the settings file cannot check: the hot keys (two different keys, neither
  // held by another program) and the startup entry (applied now). False keeps the window open,
  // the user told why.
  virtual bool AcceptEdits() = 0;
  // Puts where the window was left into the settings; true when that changed them.
  virtual bool KeepPlace() = 0;
  // Saves the settings for the place alone; a failure is not reported, as Cancel changes no
  // setting the user asked for.
  virtual void SavePlaceQuietly() = 0;
};

// DispForm: no hot key works while the window is open.
void OpenSettingsWindow(SettingsWindowSteps& steps);
// CmdOKClick: the panels store, the popup and hot keys follow the edits, the file keeps them and
// the window's place. Nothing happens while AcceptEdits refuses.
void ConfirmSettingsWindow(SettingsWindowSteps& steps);
// CmdCancelClick: the file's values replace the panels' edits. The hot keys are registered again
// even when the file cannot be read, so that the program stays reachable; the error then goes on.
// The window's place is kept all the same.
void CancelSettingsWindow(SettingsWindowSteps& steps);

}  // namespace qb
