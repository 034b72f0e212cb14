#include "ui_models/hot_keys/hot_key_list.h"

#include <utility>

namespace qb {

SjisString KeyTextFromSettings(size_t row, const TypIni& ini) {
  switch (row) {
    case 0:
      return ini.RightClick;
    case 1:
      return ini.TeikeiMenu;
    default:
      return SjisString(SeparatorMark);
  }
}

void HotKeyList::MakeList(const TypIni& ini) {
  rows_ = {{"右クリックメニュー", KeyTextFromSettings(0, ini)},
           {"定型文ポップアップメニュー", KeyTextFromSettings(1, ini)}};
  selected_.reset();
}

void HotKeyList::LsvHotKeysSelectItem(std::optional<size_t> row) {
  if (row && *row >= rows_.size()) row.reset();
  selected_ = row;
  if (!row) return;
  const SjisString& text = rows_[*row].keyText;
  bool separator = text == SeparatorMark;
  hotKey_ = separator ? 0 : TextToShortCut(text, names_);
  hotKeyEnabled_ = applyEnabled_ = !separator;
}

void HotKeyList::CmdApplyClick(ShortCut entered) {
  if (!selected_) return;
  rows_[*selected_].keyText = entered ? ShortCutToText(entered, names_) : SjisString();
  hotKey_ = entered;  // the entry control goes on showing what the row now holds
}

bool HotKeyList::DeleteKey() {
  if (!selected_ || !applyEnabled_) return false;
  rows_[*selected_].keyText.clear();
  hotKey_ = 0;
  hotKeyEnabled_ = applyEnabled_ = false;
  return true;
}

bool HotKeyList::LsvHotKeysDragDrop(std::optional<size_t> target, const TypIni& ini) {
  if (!selected_ || !target || *target >= rows_.size()) return false;
  if (KeyTextFromSettings(*target, ini) == SeparatorMark ||
      KeyTextFromSettings(*selected_, ini) == SeparatorMark)
    return false;
  if (*target == *selected_) return false;
  std::swap(rows_[*target].keyText, rows_[*selected_].keyText);
  LsvHotKeysSelectItem(target);
  return true;
}

void HotKeyList::StoreRows(TypIni& ini) const {
  for (size_t row = 0; row < rows_.size() && row < 2; ++row) {
    SjisString text = rows_[row].keyText == SeparatorMark ? SjisString() : rows_[row].keyText;
    (row == 0 ? ini.RightClick : ini.TeikeiMenu) = std::move(text);
  }
}

}  // namespace qb
