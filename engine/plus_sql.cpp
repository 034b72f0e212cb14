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
  // "H = H + K" in front of every line, "K<L>" behind it.
  const SjisString head = SjisString(indent, ' ') + h + " " + d + " " + h + " " + r + " " + k;
  const SjisString tail = k + l + "\r\n";

  // The result is written in one pass, each line counted as it is added (a line of code is at
  // most a few times its input line, so the limit is passed by little if at all); the buffer is
  // sized for the lines as they are, which escapes and carried comments rarely pass.
  const LineCount lines = CountLines(text);
  const size_t firstLine =
      Ini.FirstLineNull ? indent + h.size() + d.size() + 2 * k.size() + l.size() + 4 : 0;
  SjisString out;
  out.reserve(firstLine + lines.bytes + lines.lines * (head.size() + tail.size() + 1));
  budget.Grow(firstLine);
  if (Ini.FirstLineNull) {
    out.append(indent, ' ').append(h).append(" ").append(d).append(" ").append(k).append(k);
    out.append(l).append("\r\n");
  }
  // Each line as the code holds it: comments carried, a space behind it, and on the last line
  // no ";", escaped as the code's literals need.
  SqlRunState state;
  SjisString scratch, spaced;
  for (size_t start = 0; start < text.size();) {
    const TextLine line = LineAt(text, start);
    std::string_view code = CarryCommentsInLine(line.bytes, state, scratch);
    bool space = Ini.PlusLastSpace && (code.empty() || code.back() != ' ');
    if (Ini.LastKanma && line.next == text.size()) {
      // Everything from the ";" on goes, blanks behind it included (the space is one).
      const std::string_view trimmed = TrimRightView(code);
      if (!trimmed.empty() && trimmed.back() == ';') {
        code = trimmed.substr(0, trimmed.size() - 1);
        space = false;
      }
    }
    if (space && Ini.Escape != EscapeStyle::None) {
      // The space is escaped with the line, as the delimiter may hold one.
      spaced.assign(code).push_back(' ');
      code = spaced;
      space = false;
    }
    const size_t before = out.size();
    out.append(head);
    AppendEscapedLiteral(code, k, Ini.Escape, out);
    if (space) out.push_back(' ');
    out.append(tail);
    budget.Grow(out.size() - before);
    start = line.next;
  }
  return out;
}

}  // namespace qb
