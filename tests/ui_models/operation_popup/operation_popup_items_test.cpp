#include "ui_models/operation_popup/operation_popup_items.h"

#include <gtest/gtest.h>

#include <set>

namespace qb {
namespace {

TEST(OperationPopupItemsTest, EveryCommandIdIsDistinctAndLeadsBackToItsItem) {
  std::set<uint32_t> ids;
  int operations = 0;
  for (const PopupItem& item : kOperationPopupItems) {
    SCOPED_TRACE(std::string(item.name));
    uint32_t id = CommandIdOf(item);
    if (item.command == PopupCommand::Separator) {
      EXPECT_EQ(id, 0u);
      continue;
    }
    EXPECT_TRUE(ids.insert(id).second);
    EXPECT_EQ(PopupItemOfCommand(id)->name, item.name);
    EXPECT_LT(id, kPhraseCommandBase);
    if (item.command == PopupCommand::Operation || item.command == PopupCommand::Replace) {
      ++operations;
      EXPECT_EQ(item.name, OperationInfoOf(item.code).menuItem);
      EXPECT_EQ(item.caption, OperationInfoOf(item.code).caption);
    }
  }
  EXPECT_EQ(operations, kOperationCount);
  EXPECT_FALSE(PopupItemOfCommand(0));
  EXPECT_FALSE(PopupItemOfCommand(kPhraseCommandBase));
}

}  // namespace
}  // namespace qb
