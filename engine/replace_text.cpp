#include "engine/replace_text.h"

#include "engine/text_helpers.h"
#include "settings/typ_ini.h"

namespace qb {

SjisString ReplaceText(std::string_view text, ResultBudget budget) {
  if (Ini.Search.empty()) return SjisString(text);
  return ReplaceAll(text, Ini.Search, Ini.Replace, !Ini.Kubetsu, &budget);
}

}  // namespace qb
