#include "settings/normalize_phrase_list.h"

#include <algorithm>

namespace qb {

std::vector<TypFixed> NormalizePhraseList(std::vector<TypFixed> items) {
  // The item's depth in the tree: one below the previous item when its level is higher, else
  // that of the previous item's ancestor at its level (0 at least).
  for (size_t i = 0; i < items.size(); ++i) {
    int32_t level = items[i].Level;
    if (i == 0) {
      items[i].Level = 0;
    } else {
      int32_t previous = items[i - 1].Level;
      items[i].Level = level > previous ? previous + 1 : std::max(level, 0);
    }
  }
  for (size_t i = 0; i < items.size(); ++i) {
    items[i].HasChildren = i + 1 < items.size() && items[i + 1].Level > items[i].Level;
  }
  return items;
}

}  // namespace qb
