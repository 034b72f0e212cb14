// The phrase list repaired to the shape of the tree it stands for.
#pragma once

#include <vector>

#include "settings/typ_fixed.h"

namespace qb {

// The first item goes to level 0; an item whose Level is above the previous item's goes one level
// below it (a jump of several levels nests one level only); any other keeps its Level, a negative
// one counting as 0. HasChildren is then set exactly where the next item is deeper. This is the
// list that the phrase editor's tree gives back (ListToTree and TreeToList together), worked out
// in place without building a tree.
std::vector<TypFixed> NormalizePhraseList(std::vector<TypFixed> items);

}  // namespace qb
