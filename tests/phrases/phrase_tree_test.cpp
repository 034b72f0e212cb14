#include "phrases/phrase_tree.h"

#include <gtest/gtest.h>

#include <random>

#include "settings/normalize_phrase_list.h"
#include "tests/support/sjis_text.h"

namespace qb {
namespace {

using test::Sjis;

std::vector<TypFixed> WithLevels(std::initializer_list<int32_t> levels) {
  std::vector<TypFixed> items;
  int n = 0;
  for (int32_t level : levels) items.push_back({"t" + std::to_string(n++), "d", level, false});
  return items;
}

std::vector<int32_t> Levels(const std::vector<TypFixed>& items) {
  std::vector<int32_t> levels;
  for (const auto& item : items) levels.push_back(item.Level);
  return levels;
}

std::vector<bool> ChildFlags(const std::vector<TypFixed>& items) {
  std::vector<bool> flags;
  for (const auto& item : items) flags.push_back(item.HasChildren);
  return flags;
}

TEST(PhraseTree, ListToTreeFollowsTheLevels) {
  // 0, 1, 1, 2, 0: item 0 holds {item 1, item 2 holding {item 3}}, then item 4.
  PhraseTree tree = ListToTree(WithLevels({0, 1, 1, 2, 0}));
  const auto& top = tree.Root().Children();
  ASSERT_EQ(top.size(), 2u);
  EXPECT_EQ(top[0]->text, "t0");
  EXPECT_EQ(top[0]->Data(), "d");
  ASSERT_EQ(top[0]->Children().size(), 2u);
  EXPECT_EQ(top[0]->Children()[1]->Children()[0]->text, "t3");
  EXPECT_EQ(top[0]->Children()[1]->Children()[0]->Depth(), 2);
  EXPECT_EQ(top[1]->text, "t4");
  EXPECT_EQ(tree.Size(), 5u);
}

TEST(PhraseTree, RoundTripRepairsBrokenLists) {
  struct Case {
    std::vector<int32_t> in, out;
  };
  const Case cases[] = {
      {{}, {}},
      {{0, 1, 1, 0}, {0, 1, 1, 0}},
      {{0, 2, 1}, {0, 1, 1}},         // a jump nests one level only
      {{3}, {0}},                     // the first item goes to the top
      {{3, 5, 4, 0}, {0, 1, 2, 0}},   // depths are the tree's, not the stored levels
      {{0, 1, -1, 1}, {0, 1, 0, 1}},  // a negative level counts as 0
      {{-7, -7}, {0, 0}},
      {{0, 1, 2, 3, 1, 7}, {0, 1, 2, 3, 1, 2}},
      {{0, 1, 2147483647, -2147483647 - 1}, {0, 1, 2, 0}},
  };
  for (const auto& c : cases) {
    std::vector<int32_t> in(c.in);
    std::vector<TypFixed> items;
    for (int32_t level : in) items.push_back({"x", "", level, false});
    EXPECT_EQ(Levels(NormalizePhraseList(items)), c.out) << ::testing::PrintToString(c.in);
    EXPECT_EQ(NormalizePhraseList(items), TreeToList(ListToTree(items)));
  }
}

TEST(PhraseTree, NormalizingInPlaceMatchesTheTreeRoundTrip) {
  std::mt19937 rng(3);
  for (int round = 0; round < 200; ++round) {
    std::vector<TypFixed> items(rng() % 12);
    for (auto& item : items) item = {"t", "d", static_cast<int32_t>(rng() % 9) - 3, rng() % 2 == 0};
    EXPECT_EQ(NormalizePhraseList(items), TreeToList(ListToTree(items)));
  }
}

TEST(PhraseTree, TreeToListSetsChildFlagsFromTheShape) {
  std::vector<TypFixed> items = WithLevels({0, 1, 1, 0});
  items[1].HasChildren = true;  // disagrees with the levels
  std::vector<TypFixed> out = TreeToList(ListToTree(items));
  EXPECT_EQ(ChildFlags(out), (std::vector<bool>{true, false, false, false}));
  // Titles and data, separators with data included, come through unchanged.
  items = {{"-", "kept", 0, false}, {Sjis("新規"), "a\r\nb", 0, false}};
  EXPECT_EQ(TreeToList(ListToTree(items)), items);
}

TEST(PhraseTree, NodesKeepIdentityAcrossMoves) {
  PhraseTree tree;
  PhraseNode& a = tree.Append(tree.Root(), "a", "");
  PhraseNode& b = tree.Append(tree.Root(), "b", "");
  PhraseNode& c = tree.Insert(a, 0, "c", "");
  EXPECT_TRUE(c.IsInSubtreeOf(a));
  EXPECT_FALSE(a.IsInSubtreeOf(c));
  PhraseNodeId id = a.Id();
  PhraseNode& moved = tree.Attach(b, 5, tree.Detach(a));  // an index past the end appends
  EXPECT_EQ(&moved, &a);
  EXPECT_EQ(tree.Find(id), &a);
  EXPECT_EQ(a.Parent(), &b);
  EXPECT_EQ(c.Depth(), 2);
  EXPECT_EQ(Levels(TreeToList(tree)), (std::vector<int32_t>{0, 1, 2}));
  tree.Remove(a);
  EXPECT_EQ(tree.Find(id), nullptr);
  EXPECT_EQ(tree.Size(), 1u);
}

TEST(PhraseTree, VeryDeepListsNeedNoDeepRecursion) {
  std::vector<TypFixed> items(200000);
  for (size_t i = 0; i < items.size(); ++i) items[i].Level = static_cast<int32_t>(i);
  std::vector<TypFixed> out = NormalizePhraseList(items);
  ASSERT_EQ(out.size(), items.size());
  EXPECT_EQ(out.back().Level, 199999);
}

}  // namespace
}  // namespace qb
