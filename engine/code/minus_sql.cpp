#include "engine/code/minus_sql.h"

#include "engine/code/code_literal_lines.h"
#include "settings/typ_ini.h"
#include "text/text_helpers.h"
#include "text/text_lines.h"

namespace qb {

void MinusSQL(std::string_view text, const TypIni& ini, TextSink& out) {
  const SjisString k = Trim(ini.Kugiri);
  if (k.empty()) return;
  const SjisString variable = Trim(ini.Hensu);
  if (!out.Streams()) {
    const LineCount count = CountLines(text);
    out.reserve(count.bytes + 2 * count.lines);
  }
  SjisString literal;
  ForEachLine(text, [&](std::string_view line) {
    if (ini.Escape != EscapeStyle::None) {
      // Every line read as code: the text of its literals.
      if (LiteralTextOfLine(line, k, variable, ini.Escape, literal))
        out.append(literal).append("\r\n");
      return;
    }
    if (size_t first = MbPos(k, line); first != 0) {
      line.remove_prefix(first - 1 + k.size());
      // The closing delimiter: the last full occurrence where a character starts, so that a
      // trail byte equal to the delimiter never cuts its character in half.
      if (size_t last = MbLastPos(k, line); last != 0) line = line.substr(0, last - 1);
    }
    out.append(line).append("\r\n");
  });
  out.Finish();
}

}  // namespace qb
