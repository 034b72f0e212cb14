#include "ui_models/operation_popup/operation_popup_items.h"

namespace qb {

namespace {

constexpr PopupItem Op(std::string_view name, OperationCode code) {
  PopupCommand command =
      code == OperationCode::Replace ? PopupCommand::Replace : PopupCommand::Operation;
  return PopupItem{name, command, code, {}};
}
constexpr PopupItem Separator(std::string_view name) {
  return PopupItem{name, PopupCommand::Separator, OperationCode::PlusSQL, "-"};
}
constexpr PopupItem Other(std::string_view name, PopupCommand command, std::string_view caption) {
  return PopupItem{name, command, OperationCode::PlusSQL, caption};
}

// The captions of the operation items are the operation table's (filled in below).
constexpr std::array<PopupItem, 18> kItemsWithoutCaptions = {
    Op("PlusSQL1", OperationCode::PlusSQL),
    Op("MinusSQL1", OperationCode::MinusSQL),
    Op("IndentSQL1", OperationCode::IndentSQL),
    Op("IndentPlusSQL1", OperationCode::IndentPlusSQL),
    Separator("N1"),
    Op("PlusComment1", OperationCode::PlusComment),
    Op("MinusComment1", OperationCode::MinusComment),
    Separator("N3"),
    Op("ConnectSQL1", OperationCode::ConnectSQL),
    Op("Change1", OperationCode::Change),
    Op("CaseMaker1", OperationCode::CaseMaker),
    Op("Comment1", OperationCode::PosAlign),
    Op("Replace1", OperationCode::Replace),
    Separator("N5"),
    Other("Setting1", PopupCommand::Setting, "メインウィンドウを開く(&O)"),
    Other("Undo1", PopupCommand::Undo, "アンドゥ(&U)"),
    Separator("N2"),
    Other("Exit1", PopupCommand::Exit, "終了(&E)"),
};

std::array<PopupItem, 18> WithCaptions() {
  std::array<PopupItem, 18> items = kItemsWithoutCaptions;
  for (PopupItem& item : items) {
    if (item.command == PopupCommand::Operation || item.command == PopupCommand::Replace) {
      item.caption = OperationInfoOf(item.code).caption;
    }
  }
  return items;
}

}  // namespace

const std::array<PopupItem, 18> kOperationPopupItems = WithCaptions();

uint32_t CommandIdOf(const PopupItem& item) {
  switch (item.command) {
    case PopupCommand::Operation:
    case PopupCommand::Replace:
      return kOperationCommandBase + static_cast<uint32_t>(item.code);
    case PopupCommand::Setting:
      return kSettingCommand;
    case PopupCommand::Undo:
      return kUndoCommand;
    case PopupCommand::Exit:
      return kExitCommand;
    case PopupCommand::Separator:
      return 0;
  }
  return 0;
}

std::optional<PopupItem> PopupItemOfCommand(uint32_t id) {
  if (id == 0) return std::nullopt;
  for (const PopupItem& item : kOperationPopupItems) {
    if (CommandIdOf(item) == id) return item;
  }
  return std::nullopt;
}

}  // namespace qb
