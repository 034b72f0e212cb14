#include "engine/plus_sql.h"

#include "engine/sql_code_comments.h"
#include "engine/string_literal.h"
#include "engine/text_lines.h"
#include "settings/setting_counts.h"
#include "settings/typ_ini.h"

namespace qb {

SjisString PlusSQL(std::string_view text, ResultBudget budget) {
  const SjisString h = Trim(Ini.Hensu);
  const SjisString d = Trim(Ini.Dainyu);
  const SjisString k = Trim(Ini.Kugiri);
  const SjisString r = Trim(Ini.Renketsu);
  const SjisString l = Trim(Ini.Last);
  const int32_t plusCnt = BeforePlusCntInUse(Ini);
  const size_t indent = plusCnt > 0 ? static_cast<size_t>(plusCnt) : 0;
  SplitLines(text);
  CarryCommentsInCode(TextLines);

  if (Ini.PlusLastSpace) {
    for (auto& line : TextLines) {
      if (line.empty() || line.back() != ' ') line.push_back(' ');
    }
  }
  if (Ini.LastKanma && !TextLines.empty()) {
    SjisString& last = TextLines.back();
    SjisString trimmed = TrimRight(last);
    // Everything from the ";" on goes, blanks behind it included.
    if (!trimmed.empty() && trimmed.back() == ';') last.resize(trimmed.size() - 1);
  }

  // "H = H + K" in front of every line, "K<L>" behind it.
  const SjisString head = SjisString(indent, ' ') + h + " " + d + " " + h + " " + r + " " + k;
  const SjisString tail = k + l + "\r\n";
  size_t total = Ini.FirstLineNull ? indent + h.size() + d.size() + 2 * k.size() + l.size() + 4 : 0;
  if (Ini.Escape != EscapeStyle::None) {
    for (auto& line : TextLines) line = EscapeLiteral(line, k, Ini.Escape);
  }
  for (const auto& line : TextLines) total += head.size() + line.size() + tail.size();
  budget.Grow(total);
  SjisString out;
  out.reserve(total);
  if (Ini.FirstLineNull) {
    out.append(indent, ' ').append(h).append(" ").append(d).append(" ").append(k).append(k);
    out.append(l).append("\r\n");
  }
  for (const auto& line : TextLines) out.append(head).append(line).append(tail);
  return out;
}

}  // namespace qb
