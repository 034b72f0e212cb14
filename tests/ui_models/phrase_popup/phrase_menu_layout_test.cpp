#include "ui_models/phrase_popup/phrase_menu_layout.h"

#include <gtest/gtest.h>

namespace qb {
namespace {

std::vector<TypFixed> WithLevels(std::initializer_list<int> levels) {
  std::vector<TypFixed> items;
  for (int level : levels) items.push_back(TypFixed{"t", "d", level, false});
  return items;
}

TEST(PhraseMenuLayoutTest, ParentsFollowTheLevels) {
  constexpr int T = kPhraseMenuTop;
  struct Case {
    const char* what;
    std::vector<int> levels;
    std::vector<int> parents;
  } cases[] = {
      {"the editor's example", {0, 1, 1, 2, 0}, {T, 0, 0, 2, T}},
      {"back up two levels", {0, 1, 2, 3, 1, 0}, {T, 0, 1, 2, 0, T}},
      {"siblings after a deep branch", {0, 1, 2, 2, 1}, {T, 0, 1, 1, 0}},
      {"empty", {}, {}},
      // Hand-edited lists: still inside the tree.
      {"first record above level 0", {2, 3, 0}, {T, 0, T}},
      {"a jump nests one level", {0, 3, 1}, {T, 0, T}},
      {"a jump below a branch", {0, 1, 3, 2}, {T, 0, 1, 0}},
      {"negative level", {0, -1, 1}, {T, T, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<int> levels(c.levels);
    std::vector<TypFixed> items;
    for (int level : levels) items.push_back(TypFixed{"t", "d", level, false});
    EXPECT_EQ(PhraseMenuParents(items), c.parents);
  }
}

TEST(PhraseMenuLayoutTest, EveryParentComesBeforeItsChild) {
  // A long descending staircase and random-looking levels never point forward or out of range.
  std::vector<TypFixed> items = WithLevels({0, 1, 2, 3, 4, 5, 5, 9, 0, 7, 1, 1, 4, 2, -3, 6});
  std::vector<int> parents = PhraseMenuParents(items);
  for (size_t i = 0; i < parents.size(); ++i) {
    EXPECT_LT(parents[i], static_cast<int>(i));
    EXPECT_GE(parents[i], kPhraseMenuTop);
  }
}

}  // namespace
}  // namespace qb
