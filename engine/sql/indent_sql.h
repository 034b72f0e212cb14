// Operation 2: SQL laid out by clauses, one item per line, indented by level.
#pragma once

#include <cstddef>
#include <string_view>

#include "settings/typ_ini.h"
#include "text/result_budget.h"
#include "text/sjis.h"

namespace qb {

// The statements of a script are laid out each on its own, so a long script's are laid out side
// by side: in runs on up to `threads` threads, the calling one among them, once the statements
// before the last hold `fromBytes` or more. The lines are joined side by side too, in parts of
// `fromBytes` or more (any size when it is 0). The result is the same on any number of threads.
struct LayoutThreads {
  size_t threads = 1;
  size_t fromBytes = 0;
};

// This machine's cores, at most 8, from the size at which threads begin to pay.
LayoutThreads LayoutThreadsHere();

// One space when ini.PlusLastSpace is set, else nothing.
SjisString LineEndBlank(const TypIni& ini);

// Joins the lines, cuts the text into statements and each statement at the keywords of
// SqlKeywords(), and puts each piece on its line as the table says. The SQL tokens of the input
// stay, in order, comments byte for byte; only reserved words change case (ini.ToUpper) and the
// last statement's final ";" goes (ini.LastKanma). The result is counted in budget as it is built.
SjisString IndentSQL(std::string_view text, const TypIni& ini, ResultBudget budget);
SjisString IndentSQL(std::string_view text, const TypIni& ini, ResultBudget budget,
                     LayoutThreads threads);
inline SjisString IndentSQL(std::string_view text, const TypIni& ini) {
  return IndentSQL(text, ini, ResultBudget());
}

}  // namespace qb
