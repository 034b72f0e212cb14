#include "engine/align_as_fields.h"

#include <cstdint>
#include <string_view>

#include "settings/typ_ini.h"

namespace qb {

namespace {

bool UpperAt(const SjisString& text, size_t offset, std::string_view word) {
  if (offset > text.size() || text.size() - offset < word.size()) return false;
  for (size_t k = 0; k < word.size(); ++k) {
    if (AsciiUpper(text[offset + k]) != word[k]) return false;
  }
  return true;
}

void Align(std::vector<TypMidSql>& pieces, std::vector<TypSaitekika>& items) {
  int64_t widest = 0;
  for (const auto& item : items) {
    if (item.AsColumn < Ini.MaxKetasuAS && item.AsColumn > widest) widest = item.AsColumn;
  }
  if (widest <= 0) return;
  const int64_t step = Ini.IndentCnt > 0 ? Ini.IndentCnt : 1;
  const int64_t column = (widest / step + 2) * step;
  for (const auto& item : items) {
    if (!item.HasAs) continue;
    const size_t at = static_cast<size_t>(item.AsColumn - 1);
    const int64_t pad = column - item.AsColumn;
    SjisString text = item.LineText.substr(0, at);
    if (pad > 0) text.append(static_cast<size_t>(pad), ' ');
    text.append(item.LineText, at);
    pieces[static_cast<size_t>(item.PieceIndex)].Text = std::move(text);
  }
}

}  // namespace

void AlignAsFields(std::vector<TypMidSql>& pieces) {
  bool inList = false;
  std::vector<TypSaitekika> items;
  for (size_t p = 0; p < pieces.size(); ++p) {
    const SjisString& text = pieces[p].Text;
    size_t stop = text.size();  // 0-based; the length when the scan runs to the end
    bool fromReached = false;
    int64_t depth = 0;
    char quote = 0;
    for (size_t i = 0; i < text.size(); ++i) {
      char c = text[i];
      if (quote != 0) {
        if (c == quote) quote = 0;
        continue;
      }
      if (c == '\'' || c == '"') {
        quote = c;
        continue;
      }
      if (c == '(') ++depth;
      if (c == ')') --depth;
      if (depth != 0) continue;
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
    if (inList && !UpperAt(text, stop, "SELECT ")) {
      items.push_back(
          {text, static_cast<int32_t>(p), static_cast<int32_t>(stop + 2), stop < text.size()});
    }
    if (fromReached) {
      Align(pieces, items);
      items.clear();
    }
  }
}

}  // namespace qb
