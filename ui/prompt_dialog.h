// The parameter prompt of a phrase's "%nIn" macro.
#pragma once

#include <functional>
#include <optional>

#include "phrases/expand_phrase.h"
#include "ui/win/modal_dialog.h"
#include "ui/win/win32_clipboard.h"

namespace qb {

// A caption, a prompt text above a one-line edit holding the default value (selected, at most
// 255 cp932 bytes), "OK" (the default button) and "キャンセル".
class TFrmPrompt : public ModalDialog {
 public:
  using ByteCount = std::function<size_t(const std::wstring&)>;
  TFrmPrompt(std::wstring caption, std::wstring promptText, std::wstring value,
             std::function<void(HWND)> activate, ByteCount byteCount)
      : caption_(std::move(caption)),
        promptText_(std::move(promptText)),
        value_(std::move(value)),
        activate_(std::move(activate)),
        byteCount_(std::move(byteCount)) {}

  const std::wstring& Value() const { return value_; }

  static constexpr size_t kMaxValueBytes = 255;

 protected:
  Frame DialogFrame() const override;
  void OnInitDialog() override;
  void OnShown() override;
  void OnCommand(int id, int notifyCode, HWND control) override;

 private:
  void KeepWithinByteLimit();

  std::wstring caption_;
  std::wstring promptText_;
  std::wstring value_;
  std::function<void(HWND)> activate_;
  ByteCount byteCount_;
  std::wstring lastValid_;
  bool limiting_ = false;
};

// PromptPort on the Win32 dialog. The typed value goes to the clipboard, so it is converted as
// clipboard text is: a character that cp932 lacks survives.
class Win32Prompt : public PromptPort {
 public:
  // owner: the program's main form; activate brings a window to the top (ActivateWindow).
  Win32Prompt(HWND owner, std::function<void(HWND)> activate, Win32Clipboard& clipboard)
      : owner_(owner), activate_(std::move(activate)), clipboard_(clipboard) {}

  std::optional<SjisString> Prompt(const SjisString& caption, const SjisString& promptText,
                                   const SjisString& defaultValue) override;

 private:
  HWND owner_;
  std::function<void(HWND)> activate_;
  Win32Clipboard& clipboard_;
};

}  // namespace qb
