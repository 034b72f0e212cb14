#include "engine/pos_align.h"

#include <vector>

#include "engine/text_helpers.h"
#include "engine/text_lines.h"
#include "settings/setting_counts.h"
#include "settings/typ_ini.h"

namespace qb {

namespace {

bool IsBlankText(std::string_view s) {
  for (char c : s) {
    if (!IsBlank(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

bool AnyNotEmpty(const std::vector<SjisString>& column) {
  for (const auto& s : column) {
    if (!s.empty()) return true;
  }
  return false;
}

}  // namespace

SjisString PosAlign(std::string_view text, ResultBudget budget) {
  const std::string_view first = Ini.Pos, second = Ini.Pos2;
  const int32_t tabWidth = BeforePlusCntInUse(Ini);
  SplitLines(text);
  if (TextLines.size() < 2) return SjisString(text);

  // Per line: A before the first string, B from it up to the second, C from the second on.
  const size_t count = TextLines.size();
  std::vector<SjisString> a(count), b(count), c(count);
  for (size_t i = 0; i < count; ++i) {
    std::string_view cur = TextLines[i];
    const size_t p = MbPos(first, cur);
    if (p != 0) {
      a[i] = TrimRight(cur.substr(0, p - 1));
      cur = cur.substr(p - 1);
    }
    if (size_t q = MbPos(second, cur); q != 0) {
      b[i] = TrimRight(cur.substr(0, q - 1));
      c[i] = SjisString(cur.substr(q - 1));
    } else if (p != 0) {
      b[i] = SjisString(cur);
    } else {
      a[i] = TextLines[i];
    }
  }

  // The columns are padded as they are written: one long line would pad every other line to its
  // width, so the whole result is counted before anything is allocated.
  const size_t widthA = AnyNotEmpty(a) ? TabWidthOf(a, tabWidth) : 0;
  const size_t widthB = AnyNotEmpty(b) ? TabWidthOf(b, tabWidth) : 0;
  auto width = [tabWidth](const SjisString& column, size_t padded) {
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
  for (size_t i = 0; i < count; ++i) {
    const bool keepC = !IsBlankText(c[i]);
    const bool keepB = keepC || !IsBlankText(b[i]);
    const bool keepA = keepB || !IsBlankText(a[i]);
    kept[i] = {keepA, keepB, keepC};
    total += (keepA ? width(a[i], widthA) : 0) + (keepB ? width(b[i], widthB) : 0) +
             (keepC ? c[i].size() : 0) + 2;
  }
  budget.Grow(total);

  SjisString out;
  out.reserve(total);
  auto put = [&out](const SjisString& column, size_t columnWidth) {
    out.append(column);
    if (columnWidth > column.size()) out.append(columnWidth - column.size(), ' ');
  };
  for (size_t i = 0; i < count; ++i) {
    if (kept[i].a) put(a[i], width(a[i], widthA));
    if (kept[i].b) put(b[i], width(b[i], widthB));
    if (kept[i].c) out.append(c[i]);
    out.append("\r\n");
  }
  return out;
}

}  // namespace qb
