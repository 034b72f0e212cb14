// The hot-key page's two-row list with its entry control and Apply button: which row holds
// which key text, and what selecting, Apply, Delete and dragging one row onto another do.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "settings/typ_ini.h"
#include "text/sjis.h"
#include "ui_models/hot_keys/hot_key_text.h"

namespace qb {

// The key text of a row that takes no key.
inline constexpr std::string_view SeparatorMark = "----------";

struct HotKeyRow {
  std::string_view caption;  // UTF-8, for display
  SjisString keyText;        // hot-key text, or SeparatorMark
};

// The key text of a row as the settings hold it: RightClick, TeikeiMenu, SeparatorMark beyond.
SjisString KeyTextFromSettings(size_t row, const TypIni& ini);

class HotKeyList {
 public:
  explicit HotKeyList(KeyNamePort& names) : names_(names) {}

  // Row 0 "右クリックメニュー" with Ini.RightClick, row 1 "定型文ポップアップメニュー" with
  // Ini.TeikeiMenu. The selection is cleared; the entry control keeps its state.
  void MakeList(const TypIni& ini);
  const std::vector<HotKeyRow>& Rows() const { return rows_; }
  std::optional<size_t> Selected() const { return selected_; }

  // The state the entry control (HotKeys) and CmdApply are to show.
  ShortCut HotKey() const { return hotKey_; }
  bool HotKeyEnabled() const { return hotKeyEnabled_; }
  bool ApplyEnabled() const { return applyEnabled_; }

  // The list's selection changed (none for a row that lost it): a selected row loads its key
  // into the entry control, enabled unless the row is a separator.
  void LsvHotKeysSelectItem(std::optional<size_t> row);
  // Apply: the selected row takes the entry control's key (no key clears the row).
  void CmdApplyClick(ShortCut entered);
  // The Delete key: clears the selected row's key and disables the control and Apply until a
  // row is selected anew. False when nothing happened.
  bool DeleteKey();
  // A row dragged onto another: exchanges their key texts and selects the target. False when
  // the drop changes nothing (no target, the same row, a separator row).
  bool LsvHotKeysDragDrop(std::optional<size_t> target, const TypIni& ini);

  // Every row's key text into the settings (SeparatorMark as the empty text; rows 0 and 1 only).
  void StoreRows(TypIni& ini) const;

 private:
  KeyNamePort& names_;
  std::vector<HotKeyRow> rows_;
  std::optional<size_t> selected_;
  ShortCut hotKey_ = kShortCutCtrl | kShortCutAlt | 'A';  // the control's initial value
  bool hotKeyEnabled_ = true;
  bool applyEnabled_ = true;
};

}  // namespace qb
