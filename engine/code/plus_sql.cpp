#include "engine/code/plus_sql.h"

#include "engine/code/sql_code_comments.h"
#include "engine/code/string_literal.h"
#include "settings/setting_counts.h"
#include "settings/typ_ini.h"
#include "text/text_lines.h"

namespace qb {

namespace {

// The most a line of len bytes can become: a carried comment grows by half ("*/" becomes "* /")
// and four bytes, a space may follow, and escaping at most doubles that.
size_t MostBytesOfResult(LineCount lines, size_t perLine, size_t firstLine) {
  return firstLine + 3 * lines.bytes + lines.lines * (perLine + 13);
}

}  // namespace

void PlusSQL(std::string_view text, const TypIni& ini, ResultBudget budget, TextSink& out) {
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

  // The result is written in one pass, each line counted as it is added (a line of code is at
  // most a few times its input line, so the limit is passed by little if at all); the buffer is
  // sized for the lines as they are, which escapes and carried comments rarely pass.
  const LineCount lines = CountLines(text);
  const size_t firstLine =
      ini.FirstLineNull ? indent + h.size() + d.size() + 2 * k.size() + l.size() + 4 : 0;
  if (out.Streams() &&
      !budget.Allows(MostBytesOfResult(lines, head.size() + tail.size(), firstLine))) {
    // The limit is checked line by line: a result that might pass it is made whole before any of
    // it is handed on, so that passing it hands on nothing.
    out.append(PlusSQL(text, ini, budget));
    out.Finish();
    return;
  }
  out.reserve(firstLine + lines.bytes + lines.lines * (head.size() + tail.size() + 1));
  budget.Grow(firstLine);
  if (ini.FirstLineNull) {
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
    bool space = ini.PlusLastSpace && (code.empty() || code.back() != ' ');
    if (ini.LastKanma && line.next == text.size()) {
      // Everything from the ";" on goes, blanks behind it included (the space is one).
      const std::string_view trimmed = TrimRightView(code);
      if (!trimmed.empty() && trimmed.back() == ';') {
        code = trimmed.substr(0, trimmed.size() - 1);
        space = false;
      }
    }
    if (space && ini.Escape != EscapeStyle::None) {
      // The space is escaped with the line, as the delimiter may hold one.
      spaced.assign(code).push_back(' ');
      code = spaced;
      space = false;
    }
    const size_t before = out.size();
    out.append(head);
    AppendEscapedLiteral(code, k, ini.Escape, out);
    if (space) out.push_back(' ');
    out.append(tail);
    budget.Grow(out.size() - before);
    start = line.next;
  }
  out.Finish();
}

}  // namespace qb
