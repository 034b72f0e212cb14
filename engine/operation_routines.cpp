#include "engine/operation_routines.h"

#include <string>

#include "engine/case_maker.h"
#include "engine/change_sides.h"
#include "engine/connect_sql.h"
#include "engine/indent_sql.h"
#include "engine/minus_comment.h"
#include "engine/minus_sql.h"
#include "engine/plus_comment.h"
#include "engine/plus_sql.h"
#include "engine/pos_align.h"
#include "engine/quillbox_error.h"
#include "engine/replace_text.h"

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
    case OperationCode::PlusComment:
      return PlusComment(text);
    case OperationCode::MinusComment:
      return MinusComment(text);
    case OperationCode::Change:
      return ChangeSides(text);
    case OperationCode::CaseMaker:
      return CaseMaker(text);
    case OperationCode::Replace:
      return ReplaceText(text);
    case OperationCode::PosAlign:
      return PosAlign(text);
    case OperationCode::PlusSQL:
      return PlusSQL(text);
    case OperationCode::MinusSQL:
      return MinusSQL(text);
    case OperationCode::IndentSQL:
      return IndentSQL(text);
    case OperationCode::IndentPlusSQL:
      return PlusSQL(IndentSQL(text));
  }
  NotAvailable(code);
}

}  // namespace qb
