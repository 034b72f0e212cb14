#include "engine/lines/replace_text.h"

#include "settings/typ_ini.h"
#include "text/text_helpers.h"

namespace qb {

SjisString ReplaceText(std::string_view text, const TypIni& ini, ResultBudget budget) {
  if (ini.Search.empty()) return SjisString(text);
  return ReplaceAll(text, ini.Search, ini.Replace, !ini.Kubetsu, &budget);
}

}  // namespace qb
