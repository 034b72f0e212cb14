#include "ui/prompt_dialog.h"
#include "ui/win/control_text.h"

namespace qb {

namespace {

constexpr int kIdPrompt = 101;
constexpr int kIdValue = 102;

}  // namespace

ModalDialog::Frame TFrmPrompt::DialogFrame() const {
  return Frame{caption_, 320, 112, true, Placement::CenterScreen, nullptr};
}

void TFrmPrompt::OnInitDialog() {
  AddControl(L"STATIC", promptText_, SS_LEFT | SS_NOPREFIX, 10, 10, 300, 28, kIdPrompt);
  HWND edit = AddControl(L"EDIT", value_, WS_TABSTOP | ES_AUTOHSCROLL, 10, 42, 300, 21, kIdValue, 0,
                         WS_EX_CLIENTEDGE);
  AddControl(L"BUTTON", L"OK", WS_TABSTOP | BS_DEFPUSHBUTTON, 134, 78, 85, 25, IDOK);
  AddControl(L"BUTTON", L"キャンセル", WS_TABSTOP | BS_PUSHBUTTON, 225, 78, 85, 25, IDCANCEL);
  lastValid_ = value_;
  KeepWithinByteLimit();
  SetFocus(edit);
  SendMessageW(edit, EM_SETSEL, 0, -1);
}

void TFrmPrompt::OnShown() {
  if (activate_) activate_(Handle());
  SetForegroundWindow(Handle());
}

void TFrmPrompt::KeepWithinByteLimit() {
  HWND edit = Item(kIdValue);
  std::wstring text = WindowTextOf(edit);
  if (byteCount_(text) <= kMaxValueBytes) {
    lastValid_ = text;
    return;
  }
  // Typing or pasting past the limit is undone; a default value that is too long is cut at a
  // character boundary.
  std::wstring kept = lastValid_;
  if (byteCount_(kept) > kMaxValueBytes) {
    kept.clear();
    for (wchar_t c : text) {
      if (byteCount_(kept + c) > kMaxValueBytes) break;
      kept += c;
    }
  } else {
    MessageBeep(MB_OK);
  }
  limiting_ = true;
  SetWindowTextW(edit, kept.c_str());
  limiting_ = false;
  SendMessageW(edit, EM_SETSEL, kept.size(), kept.size());
  lastValid_ = kept;
}

void TFrmPrompt::OnCommand(int id, int notifyCode, HWND control) {
  if (id == kIdValue && notifyCode == EN_CHANGE && !limiting_) {
    KeepWithinByteLimit();
  } else if (id == IDOK) {
    value_ = WindowTextOf(Item(kIdValue));
    EndModal(IDOK);
  } else {
    ModalDialog::OnCommand(id, notifyCode, control);
  }
}

std::optional<SjisString> Win32Prompt::Prompt(const SjisString& caption,
                                              const SjisString& promptText,
                                              const SjisString& defaultValue) {
  TFrmPrompt dialog(clipboard_.ToWide(caption), clipboard_.ToWide(promptText),
                    clipboard_.ToWide(defaultValue), activate_,
                    [this](const std::wstring& text) { return clipboard_.FromWide(text).size(); });
  if (dialog.ShowModal(owner_) != IDOK) return std::nullopt;
  return clipboard_.FromWide(dialog.Value());
}

}  // namespace qb
