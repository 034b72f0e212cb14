#include "engine/lines/pos_align.h"

#include <algorithm>
#include <vector>

#include "settings/setting_counts.h"
#include "settings/typ_ini.h"
#include "text/text_helpers.h"
#include "text/text_lines.h"

namespace qb {

namespace {

bool IsBlankText(std::string_view s) {
  for (char c : s) {
    if (!IsBlank(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

// The width of a column: that of its longest piece, rounded up to the tab width in use; 0 when
// every piece is empty.
size_t ColumnWidth(const std::vector<std::string_view>& column, int32_t tabWidth) {
  size_t longest = 0;
  for (const auto& s : column) longest = std::max(longest, s.size());
  return longest == 0 ? 0 : TabWidthFor(longest, tabWidth);
}

}  // namespace

void PosAlign(std::string_view text, const TypIni& ini, ResultBudget budget, TextSink& out) {
  const std::string_view first = ini.Pos, second = ini.Pos2;
  const int32_t tabWidth = BeforePlusCntInUse(ini);
  const size_t count = CountLines(text).lines;
  if (count < 2) {
    out.append(text);
    out.Finish();
    return;
  }

  // Per line: A before the first string, B from it up to the second, C from the second on; each
  // a view into the text.
  std::vector<std::string_view> a(count), b(count), c(count);
  size_t i = 0;
  ForEachLine(text, [&](std::string_view line) {
    std::string_view cur = line;
    const size_t p = MbPos(first, cur);
    if (p != 0) {
      a[i] = TrimRightView(cur.substr(0, p - 1));
      cur = cur.substr(p - 1);
    }
    if (size_t q = MbPos(second, cur); q != 0) {
      b[i] = TrimRightView(cur.substr(0, q - 1));
      c[i] = cur.substr(q - 1);
    } else if (p != 0) {
      b[i] = cur;
    } else {
      a[i] = line;
    }
    ++i;
  });

  // The columns are padded as they are written: one long line would pad every other line to its
  // width, so the whole result is counted before anything is allocated.
  const size_t widthA = ColumnWidth(a, tabWidth);
  const size_t widthB = ColumnWidth(b, tabWidth);
  auto width = [tabWidth](std::string_view column, size_t padded) {
    return tabWidth > 0 ? padded : column.size();
  };

  // A column is cleared only when every column behind it is blank: blank lines come back empty,
  // while the fill of a line's last non-blank column stays. Fill is blank, so a column is blank
  // before its padding exactly when it is blank after it.
  struct Kept {
    bool a, b, c;
  };
  std::vector<Kept> kept(count);
  size_t total = 0;
  for (i = 0; i < count; ++i) {
    const bool keepC = !IsBlankText(c[i]);
    const bool keepB = keepC || !IsBlankText(b[i]);
    const bool keepA = keepB || !IsBlankText(a[i]);
    kept[i] = {keepA, keepB, keepC};
    total += (keepA ? width(a[i], widthA) : 0) + (keepB ? width(b[i], widthB) : 0) +
             (keepC ? c[i].size() : 0) + 2;
  }
  budget.Grow(total);

  out.reserve(total);
  auto put = [&out](std::string_view column, size_t columnWidth) {
    out.append(column);
    if (columnWidth > column.size()) out.append(columnWidth - column.size(), ' ');
  };
  for (i = 0; i < count; ++i) {
    if (kept[i].a) put(a[i], width(a[i], widthA));
    if (kept[i].b) put(b[i], width(b[i], widthB));
    if (kept[i].c) out.append(c[i]);
    out.append("\r\n");
  }
  out.Finish();
}

}  // namespace qb
