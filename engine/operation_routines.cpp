#include "engine/operation_routines.h"

#include <string>

#include "engine/connect_sql.h"
#include "engine/minus_sql.h"
#include "engine/plus_sql.h"
#include "engine/quillbox_error.h"

namespace qb {

namespace {

[[noreturn]] void NotAvailable(OperationCode code) {
  throw QuillboxError("この操作はまだ使えません: " + std::string(OperationInfoOf(code).cliName));
}

}  // namespace

SjisString RunRoutine(OperationCode code, std::string_view text) {
  switch (code) {
    case OperationCode::ConnectSQL:
      return ConnectSQL(text);
    case OperationCode::PlusSQL:
      return PlusSQL(text);
    case OperationCode::MinusSQL:
      return MinusSQL(text);
    case OperationCode::IndentSQL:
    case OperationCode::IndentPlusSQL:
    case OperationCode::PlusComment:
    case OperationCode::MinusComment:
    case OperationCode::Change:
    case OperationCode::CaseMaker:
    case OperationCode::Replace:
    case OperationCode::PosAlign:
      break;
  }
  NotAvailable(code);
}

}  // namespace qb
