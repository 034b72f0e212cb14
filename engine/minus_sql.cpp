#include "engine/minus_sql.h"

#include "engine/code_literal_lines.h"
#include "engine/text_helpers.h"
#include "engine/text_lines.h"
#include "settings/typ_ini.h"

namespace qb {

SjisString MinusSQL(std::string_view text) {
  const SjisString k = Trim(Ini.Kugiri);
  SplitLines(text);
  if (k.empty()) return SjisString();
  if (Ini.Escape != EscapeStyle::None) {
    TextLines = LiteralTextOfLines(TextLines, k, Trim(Ini.Hensu), Ini.Escape);
    return LinesToText();
  }
  for (auto& line : TextLines) {
    size_t first = MbPos(k, line);
    if (first == 0) continue;
    line.erase(0, first - 1 + k.size());
    // The closing delimiter: the last full occurrence where a character starts, so that a
    // trail byte equal to the delimiter never cuts its character in half.
    size_t last = MbLastPos(k, line);
    if (last != 0) line.resize(last - 1);
  }
  return LinesToText();
}

}  // namespace qb
