#include "ui_models/operation_popup/profile_menu.h"

#include <gtest/gtest.h>

#include "settings/profile_choice.h"
#include "ui_models/operation_popup/operation_popup_items.h"

namespace qb {
namespace {

TEST(ProfileMenu, ItemsCheckTheCurrentProfile) {
  TypIni ini;
  ASSERT_TRUE(SelectProfile(ini, "Java"));
  for (int i = 0; i < 9; ++i) ASSERT_FALSE(AddProfile(ini, "P&" + std::to_string(i)));
  std::vector<ProfileMenuItem> items = ProfileMenuItems(ini);
  ASSERT_EQ(items.size(), 17u);
  EXPECT_EQ(items[0].caption, "&1 VB.NET/VBA");
  EXPECT_EQ(items[8].caption, "&9 P&&0");
  EXPECT_EQ(items[9].caption, "P&&1");  // no access key beyond the ninth
  int checked = 0;
  for (const auto& item : items) checked += item.checked;
  EXPECT_EQ(checked, 1);
  EXPECT_TRUE(items[16].checked);  // the last one added is current
  EXPECT_EQ(ProfileOfCommand(ini, items[2].id), "Java");
  EXPECT_EQ(ProfileOfCommand(ini, kProfileCommandBase + 17), std::nullopt);
  EXPECT_EQ(ProfileOfCommand(ini, kProfileCommandBase - 1), std::nullopt);
}

TEST(ProfileMenu, IdsClashWithNoOtherCommand) {
  TypIni ini;
  ini.Profiles.resize(kMaxProfileMenuItems + 5, ini.Profiles.front());
  std::vector<ProfileMenuItem> items = ProfileMenuItems(ini);
  ASSERT_EQ(items.size(), kMaxProfileMenuItems);
  for (const auto& item : items) {
    EXPECT_FALSE(PopupItemOfCommand(item.id)) << item.id;
    EXPECT_LT(item.id, kPhraseCommandBase);
    EXPECT_FALSE(item.id == 300 || item.id == 301);  // the settings window's menu
  }
}

}  // namespace
}  // namespace qb
