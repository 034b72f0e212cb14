// The Replace dialog: the search string, the replacement and the case rule of the replace
// operation.
#pragma once

#include <functional>

#include "text/sjis.h"
#include "ui/win/modal_dialog.h"

namespace qb {

// What the dialog edits: the settings Search, Replace and Kubetsu.
struct ReplaceStrings {
  SjisString Search;
  SjisString Replace;
  bool Kubetsu = false;  // letter case matters
};

class TFrmReplace : public ModalDialog {
 public:
  // activate: brings a window to the top over the window the user works in (ActivateWindow).
  TFrmReplace(ReplaceStrings strings, std::function<void(HWND)> activate)
      : strings_(std::move(strings)), activate_(std::move(activate)) {}

  // The strings shown; after OK, as entered.
  const ReplaceStrings& Strings() const { return strings_; }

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

  ReplaceStrings strings_;
  std::function<void(HWND)> activate_;
};

}  // namespace qb
