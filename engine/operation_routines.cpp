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

void Whole(SjisString result, TextSink& out) {
  out.append(std::move(result));
  out.Finish();
}

}  // namespace

SjisString RunRoutine(OperationCode code, std::string_view text, const TypIni& ini,
                      size_t resultLimitBytes, WorkerPool* threads) {
  return CollectText(
      [&](TextSink& out) { RunRoutine(code, text, ini, resultLimitBytes, out, threads); });
}

void RunRoutine(OperationCode code, std::string_view text, const TypIni& ini,
                size_t resultLimitBytes, TextSink& out, WorkerPool* threads) {
  TextLease borrowed(text);
  RunRoutine(code, borrowed, ini, resultLimitBytes, out, threads);
}

void RunRoutine(OperationCode code, TextLease& lease, const TypIni& ini, size_t resultLimitBytes,
                TextSink& out, WorkerPool* threads) {
  const std::string_view text = lease.View();
  const ResultBudget budget(resultLimitBytes);
  const LayoutThreads layout = threads ? LayoutThreadsOn(*threads) : LayoutThreads();
  switch (code) {
    case OperationCode::ConnectSQL:
      return ConnectSQL(text, out);
    case OperationCode::PlusComment:
      return PlusComment(text, ini, budget, out);
    case OperationCode::MinusComment:
      return MinusComment(text, ini, out);
    case OperationCode::Change:
      return Whole(ChangeSides(text, ini), out);
    case OperationCode::CaseMaker:
      return Whole(CaseMaker(text, ini, budget), out);
    case OperationCode::Replace:
      return Whole(ReplaceText(text, ini, budget), out);
    case OperationCode::PosAlign:
      return PosAlign(text, ini, budget, out);
    case OperationCode::PlusSQL:
      return PlusSQL(text, ini, budget, out);
    case OperationCode::MinusSQL:
      return MinusSQL(text, ini, out);
    case OperationCode::IndentSQL:
      return Whole(IndentSQL(lease, ini, budget, layout), out);
    case OperationCode::IndentPlusSQL:
      return PlusSQL(IndentSQL(lease, ini, budget, layout), ini, budget, out);
  }
  NotAvailable(code);
}

}  // namespace qb
