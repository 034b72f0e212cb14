// The Windows clipboard as the engine sees it: cp932 text, whatever the system's code page.
#pragma once

#include <windows.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform_ports.h"
#include "text/lossless_cp932.h"

namespace qb {

// Reads CF_UNICODETEXT (CF_TEXT when only that is there) and writes CF_UNICODETEXT. Characters
// that cp932 lacks travel as stand-ins and come back unchanged; the stand-ins are kept for the
// life of the object, so an undo copy read earlier still converts back.
class Win32Clipboard : public ClipboardPort {
 public:
  // owner: the window that owns the clipboard after a write (EmptyClipboard needs one).
  explicit Win32Clipboard(HWND owner);
  ~Win32Clipboard() override;

  bool HasText() override;
  SjisString ReadText() override;
  void WriteText(const SjisString& text) override;

  // Puts the text on the clipboard to be rendered when a program asks for it, so that its read
  // is seen (the owner window's WM_RENDERFORMAT calls RenderRequested).
  void WriteTextOnRequest(const SjisString& text);
  // Renders the text written on request, inside WM_RENDERFORMAT (the clipboard is open already)
  // or, with open set, for WM_RENDERALLFORMATS. False when nothing waited to be rendered.
  bool RenderRequested(bool open = false);
  // WM_DESTROYCLIPBOARD: the clipboard was emptied; a text waiting to be rendered is gone.
  void Emptied() { onRequest_.reset(); }

  // The same conversion for other text bound for the clipboard (a typed phrase parameter), so
  // that it keeps every character too.
  SjisString FromWide(std::wstring_view text);
  std::wstring ToWide(const SjisString& text);

 private:
  HWND owner_;
  std::optional<std::u16string> onRequest_;
  std::unique_ptr<Cp932CharConverter> converter_;
  LosslessCp932 codec_;
};

}  // namespace qb
