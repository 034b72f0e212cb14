// Operation 10: the lines lined up in columns at one or two marker strings.
#pragma once

#include <string_view>

#include "settings/typ_ini.h"
#include "text/result_budget.h"
#include "text/sjis.h"
#include "text/text_sink.h"

namespace qb {

// Reads ini.Pos, ini.Pos2 (neither trimmed) and ini.BeforePlusCnt (the tab width; 0 or less adds
// no spaces). Text of fewer than two lines comes back unchanged.
void PosAlign(std::string_view text, const TypIni& ini, ResultBudget budget, TextSink& out);
inline SjisString PosAlign(std::string_view text, const TypIni& ini, ResultBudget budget) {
  return CollectText([&](TextSink& out) { PosAlign(text, ini, budget, out); });
}
inline SjisString PosAlign(std::string_view text, const TypIni& ini) {
  return PosAlign(text, ini, ResultBudget());
}

}  // namespace qb
