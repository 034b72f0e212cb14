#include "engine/replace_text.h"

#include "engine/text_helpers.h"
#include "settings/typ_ini.h"

namespace qb {

SjisString ReplaceText(std::string_view text, const TypIni& ini, ResultBudget budget) {
  if (ini.Search.empty()) return SjisString(text);
  return ReplaceAll(text, ini.Search, ini.Replace, !ini.Kubetsu, &budget);
}

}  // namespace qb
