#include "engine/sql/align_as_fields.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "engine/sql/sql_comment_runs.h"
#include "settings/setting_counts.h"
#include "settings/typ_ini.h"

namespace qb {

namespace {

// The bytes the scan of a piece stops at outside quoted runs: quotes, parentheses and the first
// bytes of "SELECT ", "FROM " and " AS ".
constexpr std::array<bool, 256> kScanBytes = [] {
  std::array<bool, 256> table{};
  for (unsigned char c : {'\'', '"', '(', ')', ' ', 'S', 's', 'F', 'f'}) table[c] = true;
  return table;
}();

bool UpperAt(const SjisString& text, size_t offset, std::string_view word) {
  if (offset > text.size() || text.size() - offset < word.size()) return false;
  for (size_t k = 0; k < word.size(); ++k) {
    if (AsciiUpper(text[offset + k]) != word[k]) return false;
  }
  return true;
}

// One line of a SELECT list waiting for its AS to be aligned; its text stays in its piece.
struct ListItem {
  int32_t PieceIndex;
  int32_t AsColumn;  // 1-based byte column of "AS", or the length plus 2 without one
  bool HasAs;
};

// Pads every item's text in front of AS when align is set.
void Align(std::vector<TypMidSql>& pieces, std::vector<ListItem>& items, bool align,
           const TypIni& ini, ResultBudget& budget) {
  int64_t widest = 0;
  for (const auto& item : items) {
    if (item.AsColumn < MaxKetasuASInUse(ini) && item.AsColumn > widest) widest = item.AsColumn;
  }
  const int64_t step = std::max(IndentCntInUse(ini), 1);
  const int64_t column = (widest / step + 2) * step;
  for (auto& item : items) {
    SjisString& text = pieces[static_cast<size_t>(item.PieceIndex)].Text;
    const int64_t pad = column - item.AsColumn;
    if (align && widest > 0 && item.HasAs && pad > 0) {
      budget.Grow(static_cast<size_t>(pad));
      text.insert(static_cast<size_t>(item.AsColumn - 1), static_cast<size_t>(pad), ' ');
    }
  }
  items.clear();
}

}  // namespace

void AlignAsFields(std::vector<TypMidSql>& pieces, const TypIni& ini, ResultBudget& budget) {
  bool inList = false;
  std::vector<ListItem> items;
  for (size_t p = 0; p < pieces.size(); ++p) {
    const SjisString& text = pieces[p].Text;
    size_t stop = text.size();  // 0-based; the length when the scan runs to the end
    bool fromReached = false;
    int64_t depth = 0;
    for (size_t i = 0; i < text.size(); ++i) {
      while (i < text.size() && !kScanBytes[static_cast<unsigned char>(text[i])]) ++i;
      if (i == text.size()) break;
      char c = text[i];
      if (c == '\'' || c == '"') {
        // A quoted run: to its closing quote, or to the end when it has none.
        const size_t close = text.find(c, i + 1);
        if (close == SjisString::npos) break;
        i = close;
        continue;
      }
      if (c == '(') ++depth;
      if (c == ')') --depth;
      // Only "SELECT ", "FROM " and " AS " are looked for.
      if (depth != 0 || (c != ' ' && c != 'S' && c != 's' && c != 'F' && c != 'f')) continue;
      if (UpperAt(text, i, "SELECT ")) {
        inList = true;
        stop = i;
        break;
      }
      if (inList && UpperAt(text, i, "FROM ")) {
        inList = false;
        fromReached = true;
        stop = i;
        break;
      }
      if (inList && UpperAt(text, i, " AS ")) {
        stop = i;
        break;
      }
    }
    if (inList && !UpperAt(text, stop, "SELECT ") && !OnlyComments(text)) {
      const bool hasAs = stop < text.size();
      if (!hasAs) {
        // The line's width without its trailing comments, ending in a space as pieces do.
        size_t end = text.size();
        while (end > 0 && IsBlank(static_cast<unsigned char>(text[end - 1]))) --end;
        const size_t core = TrimTrailingComments(text).size();
        if (core < end) stop = core + 1;
      }
      items.push_back({static_cast<int32_t>(p), static_cast<int32_t>(stop + 2), hasAs});
    }
    if (fromReached) Align(pieces, items, true, ini, budget);
  }
  Align(pieces, items, false, ini, budget);  // a list without FROM stays as it was
}

}  // namespace qb
