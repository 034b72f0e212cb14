#include "settings/ini_clipboard_form.h"

#include "settings/ini_fields.h"
#include "settings/unicode_escape.h"

namespace qb {

IniClipboardForm::IniClipboardForm(TypIni& ini,
                                   const std::function<SjisString(std::string_view)>& toClipboard)
    : ini_(ini) {
  for (const IniField& field : kIniFields) {
    auto* member = std::get_if<SjisString TypIni::*>(&field.member);
    if (field.kind != IniKind::String || !member || !HoldsUnicodeMark(ini.*(*member))) continue;
    saved_.emplace_back(*member, ini.*(*member));
    ini.*(*member) = toClipboard(ini.*(*member));
  }
}

void IniClipboardForm::Restore() {
  for (auto& [member, value] : saved_) ini_.*member = std::move(value);
  saved_.clear();
}

}  // namespace qb
