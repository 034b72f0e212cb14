// The About box: product name, version, the makers' notice and their addresses.
#pragma once

#include <string>

#include "ui/win/modal_dialog.h"

namespace qb {

class TFrmAboutBox : public ModalDialog {
 public:
  // webAddress: what LblUrl shows and opens; an empty mailAddress leaves LblMail out.
  TFrmAboutBox(HICON programIcon, std::wstring webAddress, std::wstring mailAddress)
      : programIcon_(programIcon),
        webAddress_(std::move(webAddress)),
        mailAddress_(std::move(mailAddress)) {}

 protected:
  Frame DialogFrame() const override;
  void OnInitDialog() override;
  void OnCommand(int id, int notifyCode, HWND control) override;
  bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR& result) override;

 private:
  void LblUrlClick();
  void LblMailClick();
  void OpenLink(const std::wstring& target);
  void LblUrlMouseMove();
  void LblMailMouseMove();
  void FormMouseMove();
  void OKButtonClick();
  void SetLinkColour(bool& hot, bool value, int id);

  HICON programIcon_;
  std::wstring webAddress_;
  std::wstring mailAddress_;
  UniqueIcon stretchedIcon_;
  bool urlHot_ = false;
  bool mailHot_ = false;
  int titleFont_ = 0;
  int boldFont_ = 0;
  int linkFont_ = 0;
};

}  // namespace qb
