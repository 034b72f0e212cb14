#include "ui_models/hot_keys/hot_key_list.h"

#include <gtest/gtest.h>

namespace qb {
namespace {

struct NoNames : KeyNamePort {
  SjisString KeyName(uint8_t) override { return {}; }
};

constexpr ShortCut kCtrlAlt = kShortCutCtrl | kShortCutAlt;

struct List {
  NoNames names;
  TypIni ini;
  HotKeyList list{names};
  List() { list.MakeList(ini); }
  std::vector<SjisString> Keys() const {
    std::vector<SjisString> keys;
    for (const auto& row : list.Rows()) keys.push_back(row.keyText);
    return keys;
  }
};

TEST(HotKeyList, TwoRowsFromTheSettings) {
  List l;
  ASSERT_EQ(l.list.Rows().size(), 2u);
  EXPECT_EQ(l.list.Rows()[0].caption, "右クリックメニュー");
  EXPECT_EQ(l.list.Rows()[1].caption, "定型文ポップアップメニュー");
  EXPECT_EQ(l.Keys(), (std::vector<SjisString>{"", "Ctrl+Alt+P"}));
  EXPECT_EQ(KeyTextFromSettings(2, l.ini), SeparatorMark);
  EXPECT_EQ(SeparatorMark, "----------");
}

TEST(HotKeyList, SelectingARowLoadsItsKey) {
  List l;
  EXPECT_EQ(l.list.HotKey(), kCtrlAlt | 'A') << "the control's initial value";
  l.list.LsvHotKeysSelectItem(0);
  EXPECT_EQ(l.list.HotKey(), 0) << "row 0 holds no key by default";
  EXPECT_TRUE(l.list.HotKeyEnabled());
  EXPECT_TRUE(l.list.ApplyEnabled());
  l.list.LsvHotKeysSelectItem(1);
  EXPECT_EQ(l.list.HotKey(), kCtrlAlt | 'P');
  l.list.LsvHotKeysSelectItem(std::nullopt);
  EXPECT_EQ(l.list.HotKey(), kCtrlAlt | 'P') << "losing the selection changes nothing";
  EXPECT_EQ(l.list.Selected(), std::nullopt);
}

TEST(HotKeyList, ApplyStoresTheEnteredKeyOrClearsTheRow) {
  List l;
  l.list.LsvHotKeysSelectItem(0);
  l.list.CmdApplyClick(kCtrlAlt | 'Q');
  EXPECT_EQ(l.list.HotKey(), kCtrlAlt | 'Q') << "the entry control shows the applied key";
  l.list.LsvHotKeysSelectItem(1);
  l.list.CmdApplyClick(kCtrlAlt | 'Q');  // the same key twice is allowed
  EXPECT_EQ(l.Keys(), (std::vector<SjisString>{"Ctrl+Alt+Q", "Ctrl+Alt+Q"}));
  l.list.CmdApplyClick(0);
  EXPECT_EQ(l.Keys(), (std::vector<SjisString>{"Ctrl+Alt+Q", ""}));
  l.list.StoreRows(l.ini);
  EXPECT_EQ(l.ini.RightClick, "Ctrl+Alt+Q");
  EXPECT_EQ(l.ini.TeikeiMenu, "");
}

TEST(HotKeyList, DeleteClearsAndDisablesUntilSelectedAnew) {
  List l;
  EXPECT_FALSE(l.list.DeleteKey()) << "no row selected";
  l.list.LsvHotKeysSelectItem(1);
  EXPECT_TRUE(l.list.DeleteKey());
  EXPECT_EQ(l.Keys()[1], "");
  EXPECT_EQ(l.list.HotKey(), 0);
  EXPECT_FALSE(l.list.HotKeyEnabled());
  EXPECT_FALSE(l.list.ApplyEnabled());
  EXPECT_FALSE(l.list.DeleteKey()) << "Apply is disabled";
  l.list.LsvHotKeysSelectItem(1);
  EXPECT_TRUE(l.list.ApplyEnabled());
}

TEST(HotKeyList, DragExchangesTheKeysOfTwoRows) {
  List l;
  l.list.LsvHotKeysSelectItem(0);
  EXPECT_FALSE(l.list.LsvHotKeysDragDrop(std::nullopt, l.ini)) << "empty space";
  EXPECT_FALSE(l.list.LsvHotKeysDragDrop(0, l.ini)) << "onto itself";
  EXPECT_FALSE(l.list.LsvHotKeysDragDrop(2, l.ini)) << "no such row";
  EXPECT_EQ(l.Keys(), (std::vector<SjisString>{"", "Ctrl+Alt+P"}));
  EXPECT_TRUE(l.list.LsvHotKeysDragDrop(1, l.ini));
  EXPECT_EQ(l.Keys(), (std::vector<SjisString>{"Ctrl+Alt+P", ""}));
  EXPECT_EQ(l.list.Rows()[0].caption, "右クリックメニュー") << "captions stay";
  EXPECT_EQ(l.list.Selected(), 1u);
  EXPECT_EQ(l.list.HotKey(), 0) << "the target row's new key is loaded";
}

TEST(HotKeyList, SeparatorRowsTakeNoKey) {
  List l;
  l.ini.RightClick = SjisString(SeparatorMark);
  l.list.MakeList(l.ini);
  l.list.LsvHotKeysSelectItem(0);
  EXPECT_FALSE(l.list.HotKeyEnabled());
  EXPECT_FALSE(l.list.ApplyEnabled());
  l.list.LsvHotKeysSelectItem(1);
  EXPECT_FALSE(l.list.LsvHotKeysDragDrop(0, l.ini));
  TypIni stored;
  l.list.StoreRows(stored);
  EXPECT_EQ(stored.RightClick, "") << "a separator row stores the empty text";
}

}  // namespace
}  // namespace qb
