#include "engine/operation_routines.h"

#include <string>

#include "engine/code/minus_sql.h"
#include "engine/code/plus_sql.h"
#include "engine/lines/case_maker.h"
#include "engine/lines/change_sides.h"
#include "engine/lines/connect_sql.h"
#include "engine/lines/minus_comment.h"
#include "engine/lines/plus_comment.h"
#include "engine/lines/pos_align.h"
#include "engine/lines/replace_text.h"
#include "engine/sql/indent_sql.h"
#include "text/quillbox_error.h"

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
