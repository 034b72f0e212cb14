#include "engine/plus_sql.h"

#include "engine/sql_code_comments.h"
#include "engine/string_literal.h"
#include "engine/text_lines.h"
#include "settings/setting_counts.h"
#include "settings/typ_ini.h"

namespace qb {

SjisString PlusSQL(std::string_view text, const TypIni& ini, ResultBudget budget) {
  const SjisString h = Trim(ini.Hensu);
  const SjisString d = Trim(ini.Dainyu);
  const SjisString k = Trim(ini.Kugiri);
  const SjisString r = Trim(ini.Renketsu);
  const SjisString l = Trim(ini.Last);
  const int32_t plusCnt = BeforePlusCntInUse(ini);
  const size_t indent = plusCnt > 0 ? static_cast<size_t>(plusCnt) : 0;
  // "H = H + K" in front of every line, "K<L>" behind it.
  const SjisString head = SjisString(indent, ' ') + h + " " + d + " " + h + " " + r + " " + k;
  const SjisString tail = k + l + "\r\n";

  // Each line as the code holds it: comments carried, a space behind it, and on the last line
  // no ";", escaped as the code's literals need. forEach(f) gives f(line, space to add) for every
  // line, from views of the text where nothing changes.
  auto forEachCodeLine = [&](auto&& f) {
    SqlRunState state;
    SjisString scratch, escaped;
    for (size_t start = 0; start < text.size();) {
      const TextLine line = LineAt(text, start);
      std::string_view code = CarryCommentsInLine(line.bytes, state, scratch);
      bool space = ini.PlusLastSpace && (code.empty() || code.back() != ' ');
      if (ini.LastKanma && line.next == text.size()) {
        // Everything from the ";" on goes, blanks behind it included (the space is one).
        const std::string_view trimmed = TrimRightView(code);
        if (!trimmed.empty() && trimmed.back() == ';') {
          code = trimmed.substr(0, trimmed.size() - 1);
          space = false;
        }
      }
      if (ini.Escape != EscapeStyle::None) {
        escaped.assign(code);
        if (space) escaped.push_back(' ');
        escaped = EscapeLiteral(escaped, k, ini.Escape);
        code = escaped;
        space = false;
      }
      f(code, space);
      start = line.next;
    }
  };

  // The result is counted before it is allocated, then written in one buffer.
  size_t total = ini.FirstLineNull ? indent + h.size() + d.size() + 2 * k.size() + l.size() + 4 : 0;
  forEachCodeLine([&](std::string_view code, bool space) {
    total += head.size() + code.size() + (space ? 1 : 0) + tail.size();
  });
  budget.Grow(total);
  SjisString out;
  out.reserve(total);
  if (ini.FirstLineNull) {
    out.append(indent, ' ').append(h).append(" ").append(d).append(" ").append(k).append(k);
    out.append(l).append("\r\n");
  }
  forEachCodeLine([&](std::string_view code, bool space) {
    out.append(head).append(code);
    if (space) out.push_back(' ');
    out.append(tail);
  });
  return out;
}

}  // namespace qb
