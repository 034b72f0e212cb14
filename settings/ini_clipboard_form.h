// The string settings in the clipboard text's form for the length of an operation.
//
// Settings hold a character that cp932 lacks as a "$U+XXXX$" mark, the clipboard text as a
// stand-in of its own (text/lossless_cp932.h); an operation that puts a setting into the text
// (a comment mark, a replacement) needs the clipboard's form. Only fields that hold a mark change,
// and the settings' own form comes back before anything saves them.
#pragma once

#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "settings/typ_ini.h"

namespace qb {

class IniClipboardForm {
 public:
  // toClipboard: a settings text (marks and all) in the clipboard's form.
  IniClipboardForm(TypIni& ini, const std::function<SjisString(std::string_view)>& toClipboard);
  ~IniClipboardForm() { Restore(); }
  IniClipboardForm(const IniClipboardForm&) = delete;
  IniClipboardForm& operator=(const IniClipboardForm&) = delete;

  // Puts the settings' own form back; later calls do nothing.
  void Restore();

 private:
  TypIni& ini_;
  std::vector<std::pair<SjisString TypIni::*, SjisString>> saved_;
};

}  // namespace qb
