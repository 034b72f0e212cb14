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

SjisString PosAlign(std::string_view text) {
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

  if (AnyNotEmpty(a)) PadToTabWidth(a, tabWidth);
  if (AnyNotEmpty(b)) PadToTabWidth(b, tabWidth);

  // A column is cleared only when every column behind it is blank: blank lines come back empty,
  // while the fill of a line's last non-blank column stays.
  size_t total = 0;
  for (size_t i = 0; i < count; ++i) {
    if (IsBlankText(c[i])) {
      c[i].clear();
      if (IsBlankText(b[i])) {
        b[i].clear();
        if (IsBlankText(a[i])) a[i].clear();
      }
    }
    total += a[i].size() + b[i].size() + c[i].size() + 2;
  }

  SjisString out;
  out.reserve(total);
  for (size_t i = 0; i < count; ++i) {
    out.append(a[i]);
    out.append(b[i]);
    out.append(c[i]);
    out.append("\r\n");
  }
  return out;
}

}  // namespace qb
