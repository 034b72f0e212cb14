#include "engine/lines/pos_align.h"

#include <algorithm>

#include "engine/lines/marked_lines.h"
#include "settings/setting_counts.h"
#include "settings/typ_ini.h"
#include "text/text_helpers.h"
#include "text/text_lines.h"

namespace qb {

namespace {

bool IsBlankText(std::string_view s) {
  // Most columns end in a character, and indented lines start with many blanks.
  if (!s.empty() && !IsBlank(static_cast<unsigned char>(s.back()))) return false;
  for (char c : s) {
    if (!IsBlank(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

// A line's columns: A before the first string, B from it up to the second, C from the second on;
// each a view into the line.
struct Columns {
  std::string_view a, b, c;
  // A column is cleared only when every column behind it is blank: blank lines come back empty,
  // while the fill of a line's last non-blank column stays. Fill is blank, so a column is blank
  // before its padding exactly when it is blank after it.
  bool keepA, keepB, keepC;
};

// TrimRightView without a call: it runs for two columns of every line, twice.
std::string_view TrimmedRight(std::string_view s) {
  size_t e = s.size();
  while (e > 0 && IsBlank(static_cast<unsigned char>(s[e - 1]))) --e;
  return s.substr(0, e);
}

// at: where the first string stands in the line (npos: nowhere).
Columns SplitColumns(std::string_view line, size_t at, std::string_view second) {
  Columns out{};
  std::string_view cur = line;
  const bool hasFirst = at != std::string_view::npos;
  if (hasFirst) {
    out.a = TrimmedRight(cur.substr(0, at));
    cur.remove_prefix(at);
  }
  if (size_t q = second.empty() ? 0 : MbPos(second, cur); q != 0) {
    out.b = TrimmedRight(cur.substr(0, q - 1));
    out.c = cur.substr(q - 1);
  } else if (hasFirst) {
    out.b = cur;
  } else {
    out.a = line;
  }
  out.keepC = !IsBlankText(out.c);
  out.keepB = out.keepC || !IsBlankText(out.b);
  out.keepA = out.keepB || !IsBlankText(out.a);
  return out;
}

// The width of a column: that of its longest piece, rounded up to the tab width in use; 0 when
// every piece is empty.
size_t ColumnWidth(size_t longest, int32_t tabWidth) {
  return longest == 0 ? 0 : TabWidthFor(longest, tabWidth);
}

}  // namespace

void PosAlign(std::string_view text, const TypIni& ini, ResultBudget budget, TextSink& out) {
  const std::string_view first = ini.Pos, second = ini.Pos2;
  const int32_t tabWidth = BeforePlusCntInUse(ini);

  // The lines are split twice, once for the widths and the size, once to write them, so that
  // nothing is kept per line.
  size_t count = 0, longestA = 0, longestB = 0;
  struct Kept {
    size_t lines = 0, bytes = 0;  // the lines that keep the column, and its bytes in them
  } keptA, keptB, keptC;
  ForEachMarkedLine(text, first, [&](std::string_view line, size_t at) {
    const Columns columns = SplitColumns(line, at, second);
    ++count;
    longestA = std::max(longestA, columns.a.size());
    longestB = std::max(longestB, columns.b.size());
    auto keep = [](Kept& kept, bool keeps, std::string_view column) {
      kept.lines += keeps ? 1 : 0;
      kept.bytes += keeps ? column.size() : 0;
    };
    keep(keptA, columns.keepA, columns.a);
    keep(keptB, columns.keepB, columns.b);
    keep(keptC, columns.keepC, columns.c);
  });
  if (count < 2) {
    out.append(text);
    out.Finish();
    return;
  }

  // The columns are padded as they are written: one long line would pad every other line to its
  // width, so the whole result is counted before anything is written.
  const size_t widthA = ColumnWidth(longestA, tabWidth);
  const size_t widthB = ColumnWidth(longestB, tabWidth);
  const bool pads = tabWidth > 0;
  const size_t total = (pads ? keptA.lines * widthA : keptA.bytes) +
                       (pads ? keptB.lines * widthB : keptB.bytes) + keptC.bytes + 2 * count;
  budget.Grow(total);

  out.reserve(total);
  auto put = [&out, pads](std::string_view column, size_t columnWidth) {
    out.append(column);
    if (pads && columnWidth > column.size()) out.append(columnWidth - column.size(), ' ');
  };
  ForEachMarkedLine(text, first, [&](std::string_view line, size_t at) {
    const Columns columns = SplitColumns(line, at, second);
    if (columns.keepA) put(columns.a, widthA);
    if (columns.keepB) put(columns.b, widthB);
    if (columns.keepC) out.append(columns.c);
    out.append("\r\n");
  });
  out.Finish();
}

}  // namespace qb
