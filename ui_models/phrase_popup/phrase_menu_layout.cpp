#include "ui_models/phrase_popup/phrase_menu_layout.h"

namespace qb {

std::vector<int> PhraseMenuParents(const std::vector<TypFixed>& items) {
  std::vector<int> parents(items.size(), kPhraseMenuTop);
  int currentParent = kPhraseMenuTop;
  int currentLevel = 0;
  for (size_t i = 0; i < items.size(); ++i) {
    int level = items[i].Level;
    int previous = static_cast<int>(i) - 1;
    if (level <= 0 || previous < 0) {
      currentParent = kPhraseMenuTop;
      currentLevel = 0;
      continue;
    }
    if (currentParent == kPhraseMenuTop || level > currentLevel) {
      // The item goes under the item before it, which thereby becomes a submenu.
      currentParent = previous;
      currentLevel = level;
    } else {
      while (level < currentLevel && currentParent != kPhraseMenuTop) {
        currentParent = parents[static_cast<size_t>(currentParent)];
        --currentLevel;
      }
      if (currentParent == kPhraseMenuTop) currentLevel = 0;
    }
    parents[i] = currentParent;
  }
  return parents;
}

}  // namespace qb
