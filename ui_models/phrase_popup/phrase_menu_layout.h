// Where each phrase record goes in the phrase popup.
#pragma once

#include <cstddef>
#include <vector>

#include "settings/typ_fixed.h"

namespace qb {

inline constexpr int kPhraseMenuTop = -1;

// An empty phrase list still gives a popup: a disabled line that says so, and an item that opens
// the settings window on the phrase tab (UTF-8 captions).
inline constexpr const char* kNoPhrasesCaption = "定型文はまだ登録されていません";
inline constexpr const char* kEditPhrasesCaption = "定型文を登録する(&A)...";

// For each record, the index of the record whose submenu holds it, or kPhraseMenuTop. Records
// that keep the list's invariants give exactly the editor's tree (levels 0, 1, 1, 2, 0: record 0
// holds 1 and 2, record 2 holds 3, record 4 is at the top). A hand-edited list that breaks them
// (a first record above level 0, levels that jump) still lands inside the tree: a jump nests one
// submenu deeper, and a drop below every open submenu goes to the top.
std::vector<int> PhraseMenuParents(const std::vector<TypFixed>& items);

}  // namespace qb
