// The items of the operation popup, in menu order, with their command ids.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/operation_code.h"

namespace qb {

enum class PopupCommand { Operation, Replace, Setting, Undo, Exit, Separator };

struct PopupItem {
  std::string_view name;  // the item's name, e.g. PlusSQL1
  PopupCommand command;
  OperationCode code;        // for Operation and Replace
  std::string_view caption;  // UTF-8; "&&" shows one ampersand, "&" marks the access key
};

extern const std::array<PopupItem, 18> kOperationPopupItems;

// Menu command ids: the operation codes from kOperationCommandBase on, then the other commands;
// the phrase popup's items from kPhraseCommandBase on, one per phrase record.
inline constexpr uint32_t kOperationCommandBase = 100;
inline constexpr uint32_t kSettingCommand = 200;
inline constexpr uint32_t kUndoCommand = 201;
inline constexpr uint32_t kExitCommand = 202;
// The phrase popup's item that opens the phrase editor while there are no phrases.
inline constexpr uint32_t kEditPhrasesCommand = 203;
inline constexpr uint32_t kPhraseCommandBase = 1000;

// 0 for a separator.
uint32_t CommandIdOf(const PopupItem& item);
// The item of a command id, or nullopt.
std::optional<PopupItem> PopupItemOfCommand(uint32_t id);

}  // namespace qb
