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

SjisString RunRoutine(OperationCode code, std::string_view text, const TypIni& ini,
                      size_t resultLimitBytes) {
  const ResultBudget budget(resultLimitBytes);
  switch (code) {
    case OperationCode::ConnectSQL:
      return ConnectSQL(text);
    case OperationCode::PlusComment:
      return PlusComment(text, ini, budget);
    case OperationCode::MinusComment:
      return MinusComment(text, ini);
    case OperationCode::Change:
      return ChangeSides(text, ini);
    case OperationCode::CaseMaker:
      return CaseMaker(text, ini, budget);
    case OperationCode::Replace:
      return ReplaceText(text, ini, budget);
    case OperationCode::PosAlign:
      return PosAlign(text, ini, budget);
    case OperationCode::PlusSQL:
      return PlusSQL(text, ini, budget);
    case OperationCode::MinusSQL:
      return MinusSQL(text, ini);
    case OperationCode::IndentSQL:
      return IndentSQL(text, ini, budget);
    case OperationCode::IndentPlusSQL:
      return PlusSQL(IndentSQL(text, ini, budget), ini, budget);
  }
  NotAvailable(code);
}

}  // namespace qb
