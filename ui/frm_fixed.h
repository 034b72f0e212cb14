// TFrmFixed: the item dialog "定型文登録", which edits the title and data of one phrase item.
#pragma once

#include "settings/typ_fixed.h"
#include "ui/win/modal_dialog.h"

namespace qb {

class TFrmFixed : public ModalDialog {
 public:
  // The title box takes at most this many cp932 bytes.
  static constexpr size_t kTitleBytes = 40;

  explicit TFrmFixed(TypFixed item) : item_(std::move(item)) {}
  // The item with the title and data as the user left them (after OK: as entered).
  const TypFixed& Edited() const { return item_; }

 protected:
  Frame DialogFrame() const override;
  void OnInitDialog() override;
  void OnCommand(int id, int notifyCode, HWND control) override;
  bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR& result) override;

 private:
  void FormShow();
  void OKButtonClick();

  TypFixed item_;
  HWND TxtTitle = nullptr, MemData = nullptr, hint_ = nullptr;
  std::vector<HWND> legend_;
};

}  // namespace qb
