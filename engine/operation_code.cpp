#include "engine/operation_code.h"

namespace qb {

const std::array<OperationInfo, kOperationCount> kOperations = {{
    {OperationCode::PlusSQL, "PlusSQL1", "SQL→プログラム整形(&P)", "plus-sql"},
    {OperationCode::MinusSQL, "MinusSQL1", "プログラム→SQL整形(&S)", "minus-sql"},
    {OperationCode::IndentSQL, "IndentSQL1", "SQL→インデント整形(&I)", "indent-sql"},
    {OperationCode::IndentPlusSQL, "IndentPlusSQL1", "SQL→インデント && プログラム整形(&Z)",
     "indent-plus-sql"},
    {OperationCode::PlusComment, "PlusComment1", "コメント付加(&Q)", "plus-comment"},
    {OperationCode::MinusComment, "MinusComment1", "コメント削除(&M)", "minus-comment"},
    {OperationCode::ConnectSQL, "ConnectSQL1", "改行コード削除(&D)", "connect"},
    {OperationCode::Change, "Change1", "判定文字での左右文字列入れ替え(&L)", "change"},
    {OperationCode::CaseMaker, "CaseMaker1", "Const値より『Select Case』生成(&C)", "case-maker"},
    {OperationCode::Replace, "Replace1", "置換(&R)", "replace"},
    {OperationCode::PosAlign, "Comment1", "位置合わせ(&A)", "pos-align"},
}};

const OperationInfo& OperationInfoOf(OperationCode code) {
  return kOperations[static_cast<size_t>(code)];
}

std::optional<OperationCode> ParseOperation(std::string_view nameOrCode) {
  for (const auto& info : kOperations) {
    if (info.cliName == nameOrCode) return info.code;
  }
  if (nameOrCode.empty() || nameOrCode.size() > 2) return std::nullopt;
  int value = 0;
  for (char c : nameOrCode) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  if (value >= kOperationCount) return std::nullopt;
  return static_cast<OperationCode>(value);
}

}  // namespace qb
