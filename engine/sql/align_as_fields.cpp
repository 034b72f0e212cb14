#include "engine/sql/align_as_fields.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "engine/sql/piece_line.h"
#include "engine/sql/sql_comment_runs.h"
#include "settings/setting_counts.h"
#include "settings/typ_ini.h"
#include "text/byte_scan.h"

namespace qb {

namespace {

// The bytes the scan of a piece stops at outside quoted runs: quotes, parentheses and the first
// bytes of "SELECT ", "FROM " and " AS " where the byte behind goes on the word; outside a list
// only those of "SELECT ".
using Stops = ByteSet<0, '\'', '"', '(', ')'>;
using Space = ByteSet<0, ' '>;
using LetterA = ByteSet<0, 'A', 'a'>;
using LetterE = ByteSet<0, 'E', 'e'>;
using LetterF = ByteSet<0, 'F', 'f'>;
using LetterR = ByteSet<0, 'R', 'r'>;
using LetterS = ByteSet<0, 'S', 's'>;

// Calls at(i) for every byte of the text where the scan stops, inside a list or outside one.
template <class At>
void ForEachStop(std::string_view text, bool inList, At&& at) {
  const auto followed = [&](size_t i, auto first, auto second) {
    return decltype(first)::Holds(text[i]) && i + 1 < text.size() &&
           decltype(second)::Holds(text[i + 1]);
  };
  if (inList) {
    ForEachMarked(
        text, 0,
        [](const char* p) {
          return Stops::Mask(p) | (LetterS::Mask(p) & LetterE::Mask(p + 1)) |
                 (LetterF::Mask(p) & LetterR::Mask(p + 1)) |
                 (Space::Mask(p) & LetterA::Mask(p + 1));
        },
        [&](size_t i) {
          return Stops::Holds(text[i]) || followed(i, LetterS(), LetterE()) ||
                 followed(i, LetterF(), LetterR()) || followed(i, Space(), LetterA());
        },
        at);
  } else {
    ForEachMarked(
        text, 0,
        [](const char* p) { return Stops::Mask(p) | (LetterS::Mask(p) & LetterE::Mask(p + 1)); },
        [&](size_t i) { return Stops::Holds(text[i]) || followed(i, LetterS(), LetterE()); }, at);
  }
}

bool UpperAt(std::string_view text, size_t offset, std::string_view word) {
  if (offset > text.size() || text.size() - offset < word.size()) return false;
  for (size_t k = 0; k < word.size(); ++k) {
    if (AsciiUpper(text[offset + k]) != word[k]) return false;
  }
  return true;
}

// Where the scan of a line stopped: at "SELECT " (which starts a list), "FROM " (which ends one)
// or " AS " inside one, outside quoted runs and parentheses; text.size() when at none of them.
struct Stop {
  size_t at;
  bool from;
};

Stop ScanLine(std::string_view text, bool& inList) {
  int64_t depth = 0;
  Stop stop{text.size(), false};
  const auto at = [&](size_t i) QB_INLINE_CALLBACK -> size_t {
    const char c = text[i];
    if (c == '\'' || c == '"') {
      // A quoted run: to its closing quote, or to the end when it has none.
      const size_t close = text.find(c, i + 1);
      return close == std::string_view::npos ? text.size() : close + 1;
    }
    if (c == '(') ++depth;
    if (c == ')') --depth;
    // Only "SELECT ", "FROM " and " AS " are looked for.
    // Inside parentheses only the next quote or parenthesis matters.
    if (depth != 0) return FindInSet<Stops>(text, i + 1);
    if (c == '(' || c == ')') return i + 1;
    // Each word is looked for only at its own first byte.
    if (c == 'S' || c == 's') {
      if (!UpperAt(text, i, "SELECT ")) return i + 1;
      inList = true;
      stop = {i, false};
    } else if (c == 'F' || c == 'f') {
      if (!inList || !UpperAt(text, i, "FROM ")) return i + 1;
      inList = false;
      stop = {i, true};
    } else {
      if (!inList || !UpperAt(text, i, " AS ")) return i + 1;
      stop = {i, false};
    }
    return text.size();
  };
  // The list's state changes only where the scan stops.
  ForEachStop(text, inList, at);
  return stop;
}

size_t TrimmedSize(std::string_view text) {
  size_t end = text.size();
  while (end > 0 && IsBlank(static_cast<unsigned char>(text[end - 1]))) --end;
  return end;
}

// One line of a SELECT list with an AS, waiting for the list's column.
struct AsItem {
  size_t piece;
  int64_t column;  // 1-based byte column of "AS"
};

}  // namespace

std::vector<AsPadding> AlignAsFields(const SqlPieces& pieces, int32_t step, std::string_view blank,
                                     const TypIni& ini, ResultBudget& budget) {
  const int64_t maxColumn = MaxKetasuASInUse(ini);
  const int64_t columnStep = std::max(step, 1);
  std::vector<AsPadding> padding;
  std::vector<AsItem> items;
  int64_t widest = 0;
  bool inList = false;
  SjisString whole;  // a line whose indentation or blank takes part in the scan
  for (size_t p = 0; p < pieces.size(); ++p) {
    const PieceLine line = LineOf(pieces, p, step, blank);
    // The text is scanned on its own unless its blank is behind it, or " AS " could begin at the
    // last space of its indentation; offsets are those of the whole line.
    std::string_view text = line.text;
    size_t indent = line.indent;
    if (!line.blank.empty() || (indent > 0 && UpperAt(text, 0, "AS "))) {
      whole.assign(indent, ' ').append(text).append(line.blank);
      text = whole;
      indent = 0;
    }
    const Stop stop = ScanLine(text, inList);
    // The text without its trailing comments: empty for a line of comments alone (one at least).
    const size_t core = inList ? TrimTrailingComments(text).size() : 0;
    const bool onlyComments = inList && core == 0 && text.find('\'') != std::string_view::npos;
    if (inList && !UpperAt(text, stop.at, "SELECT ") && !onlyComments) {
      const bool hasAs = stop.at < text.size();
      size_t at = indent + stop.at;
      if (!hasAs) {
        // The line's width without its trailing comments, ending in a space as pieces do.
        const size_t end = TrimmedSize(text);
        const size_t endInLine = end == 0 ? 0 : indent + end;
        const size_t coreInLine = core == 0 ? 0 : indent + core;
        if (coreInLine < endInLine) at = coreInLine + 1;
      }
      const int64_t column = static_cast<int64_t>(at) + 2;
      if (column < maxColumn) widest = std::max(widest, column);
      if (hasAs) {
        if (items.capacity() == 0) items.reserve(16);  // one allocation for most lists
        items.push_back({p, column});
      }
    }
    if (stop.from) {
      const int64_t target = (widest / columnStep + 2) * columnStep;
      for (const AsItem& item : items) {
        const int64_t pad = target - item.column;
        if (widest <= 0 || pad <= 0) continue;
        budget.Grow(static_cast<size_t>(pad));
        if (padding.capacity() == 0) padding.reserve(16);
        padding.push_back(
            {item.piece, static_cast<size_t>(item.column - 1), static_cast<size_t>(pad)});
      }
      items.clear();
      widest = 0;
    }
  }
  return padding;  // a list without FROM stays as it was
}

}  // namespace qb
