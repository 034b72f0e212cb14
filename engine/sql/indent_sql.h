// Operation 2: SQL laid out by clauses, one item per line, indented by level.
#pragma once

#include <cstddef>
#include <string_view>

#include "engine/sql/worker_pool.h"
#include "settings/typ_ini.h"
#include "text/result_budget.h"
#include "text/sjis.h"
#include "text/text_lease.h"

namespace qb {

// The statements of a script are laid out each on its own, so a long script's are laid out side
// by side: in runs on the pool's threads, the calling one among them, once the statements before
// the last hold `fromBytes` or more. The lines are joined side by side too, in parts of
// `fromBytes` or more (any size when it is 0). Without a pool all is done on the calling thread.
// The result is the same on any number of threads.
struct LayoutThreads {
  WorkerPool* pool = nullptr;
  size_t fromBytes = 0;
};

// The threads a pool for the layout is best made with here: this machine's cores, at most 8.
size_t LayoutThreadCount();

// The pool's threads, from the size at which they begin to pay.
LayoutThreads LayoutThreadsOn(WorkerPool& pool);

// One space when ini.PlusLastSpace is set, else nothing.
SjisString LineEndBlank(const TypIni& ini);

// Joins the lines, cuts the text into statements and each statement at the keywords of
// SqlKeywords(), and puts each piece on its line as the table says. The SQL tokens of the input
// stay, in order, comments byte for byte; only reserved words change case (ini.ToUpper) and the
// last statement's final ";" goes (ini.LastKanma). The result is counted in budget as it is built.
SjisString IndentSQL(std::string_view text, const TypIni& ini, ResultBudget budget);
SjisString IndentSQL(std::string_view text, const TypIni& ini, ResultBudget budget,
                     LayoutThreads threads);
// The same on a leased text, which is let go (Done) once its lines are joined: a large input is
// not held beside the layout.
SjisString IndentSQL(TextLease& text, const TypIni& ini, ResultBudget budget,
                     LayoutThreads threads);
inline SjisString IndentSQL(std::string_view text, const TypIni& ini) {
  return IndentSQL(text, ini, ResultBudget());
}

}  // namespace qb
