// The operation codes and the one table that maps each to its menu item, caption and CLI name.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace qb {

enum class OperationCode : uint8_t {
  PlusSQL = 0,
  MinusSQL = 1,
  IndentSQL = 2,
  IndentPlusSQL = 3,
  PlusComment = 4,
  MinusComment = 5,
  ConnectSQL = 6,
  Change = 7,
  CaseMaker = 8,
  Replace = 9,
  PosAlign = 10,
};

inline constexpr int kOperationCount = 11;

struct OperationInfo {
  OperationCode code;
  std::string_view menuItem;  // the popup item's name
  std::string_view caption;   // UTF-8; "&&" shows one ampersand, "&" marks the access key
  std::string_view cliName;
};

extern const std::array<OperationInfo, kOperationCount> kOperations;

const OperationInfo& OperationInfoOf(OperationCode code);

// Accepts a CLI name or the decimal code.
std::optional<OperationCode> ParseOperation(std::string_view nameOrCode);

}  // namespace qb
