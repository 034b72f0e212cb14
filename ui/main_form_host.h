// What the settings window asks of the resident main form it is shown in.
#pragma once

#include <windows.h>

#include <string>

#include "settings/file_path.h"
#include "ui_models/hot_keys/hot_key_text.h"

namespace qb {

class MainFormHost {
 public:
  virtual ~MainFormHost() = default;
  // The main form's window: hidden while the program is resident, the settings window's frame
  // when it is shown.
  virtual HWND Handle() const = 0;
  virtual void AddHotKey() = 0;
  virtual void DelHotKey() = 0;
  virtual void MakePopup() = 0;
  virtual void DestroyPopup() = 0;
  virtual void Help1Click() = 0;
  virtual void VersionInfo1Click() = 0;
  // Closes an open Replace dialog as cancelled (part of DestroyForms).
  virtual void ReleaseReplaceForm() = 0;
  // SaveSettings and LoadSettings on the settings file beside the executable; errors are thrown.
  virtual void SaveSettingsFile() = 0;
  virtual void LoadSettingsFile() = 0;
  // The keyboard layout's key names, for the hot-key texts.
  virtual KeyNamePort& KeyNames() = 0;
  // Why the two hot keys cannot be taken as entered (the same key twice, a key that another
  // program holds), UTF-8; empty when they can. Called while the hot keys are off.
  virtual std::string HotKeysProblem(const SjisString& rightClick,
                                     const SjisString& teikeiMenu) = 0;
  // The running executable, for the startup entry.
  virtual const FilePath& ExeFile() const = 0;
};

}  // namespace qb
