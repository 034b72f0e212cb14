// Operation 2: SQL laid out by clauses, one item per line, indented by level.
#pragma once

#include <string_view>

#include "settings/typ_ini.h"
#include "text/result_budget.h"
#include "text/sjis.h"

namespace qb {

// One space when ini.PlusLastSpace is set, else nothing.
SjisString LineEndBlank(const TypIni& ini);

// Joins the lines, cuts the text into statements and each statement at the keywords of
// SqlKeywords(), and puts each piece on its line as the table says. The SQL tokens of the input
// stay, in order, comments byte for byte; only reserved words change case (ini.ToUpper) and the
// last statement's final ";" goes (ini.LastKanma). The result is counted in budget as it is built.
SjisString IndentSQL(std::string_view text, const TypIni& ini, ResultBudget budget);
inline SjisString IndentSQL(std::string_view text, const TypIni& ini) {
  return IndentSQL(text, ini, ResultBudget());
}

}  // namespace qb
