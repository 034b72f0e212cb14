// The Replace dialog: the search string, the replacement and the case rule of the replace
// operation, read from and stored into the settings.
#pragma once

#include <functional>

#include "ui/win/modal_dialog.h"

namespace qb {

class TFrmReplace : public ModalDialog {
 public:
  // activate: brings a window to the top over the window the user works in (ActivateWindow).
  explicit TFrmReplace(std::function<void(HWND)> activate) : activate_(std::move(activate)) {}

  bool Loaded = false;

 protected:
  Frame DialogFrame() const override;
  void OnInitDialog() override;
  void OnShown() override;
  void OnCommand(int id, int notifyCode, HWND control) override;

 private:
  void FormShow();
  void GetDataObject();
  void CmdOKClick();

  std::function<void(HWND)> activate_;
};

}  // namespace qb
