#include "engine/sql/compute_levels.h"

#include <array>
#include <cstdint>

#include "text/sjis.h"

namespace qb {

namespace {

constexpr size_t kNone = static_cast<size_t>(-1);

// The bytes the walk over the pieces looks at outside quoted runs.
constexpr std::array<bool, 256> kWalkBytes = [] {
  std::array<bool, 256> table{};
  for (unsigned char c : {'\'', '"', '(', ')'}) table[c] = true;
  return table;
}();

size_t FirstNonBlank(const SjisString& s) {
  size_t i = 0;
  while (i < s.size() && IsBlank(static_cast<unsigned char>(s[i]))) ++i;
  return i;
}

bool StartsWithParen(const SjisString& s) {
  size_t i = FirstNonBlank(s);
  return i < s.size() && s[i] == '(';
}

// The piece that holds the ")" of the "(" that starts piece `from`, walking on from piece to
// piece with a fresh quote state; kNone without one.
size_t WalkToClose(const std::vector<TypMidSql>& pieces, size_t from) {
  int64_t count = 0;
  char quote = 0;
  for (size_t p = from; p < pieces.size(); ++p) {
    const SjisString& t = pieces[p].Text;
    for (size_t i = FirstNonBlank(t); i < t.size(); ++i) {
      char c = t[i];
      if (quote != 0) {
        if (c == quote) quote = 0;
      } else if (c == '\'' || c == '"') {
        quote = c;
      } else if (c == '(') {
        ++count;
      } else if (c == ')' && --count == 0) {
        return p;
      }
    }
  }
  return kNone;
}

// For every piece that starts with "(", the piece of its ")". One walk over all pieces matches
// them all; it agrees with a walk from the piece itself wherever the piece starts outside a
// quoted run of the walk so far (always so for the formatter's pieces, whose quotes are closed
// within each piece). A piece that starts inside one is walked from itself.
std::vector<size_t> ClosingPieces(const std::vector<TypMidSql>& pieces) {
  std::vector<size_t> closing(pieces.size(), kNone);
  struct Open {
    size_t piece;
    bool leads;  // the "(" that starts its piece
  };
  std::vector<Open> open;
  char quote = 0;
  for (size_t p = 0; p < pieces.size(); ++p) {
    const SjisString& t = pieces[p].Text;
    const size_t first = FirstNonBlank(t);
    if (first < t.size() && t[first] == '(' && quote != 0) closing[p] = WalkToClose(pieces, p);
    for (size_t i = first; i < t.size(); ++i) {
      if (quote != 0) {
        // The rest of a quoted run in one search.
        const size_t close = t.find(quote, i);
        if (close == SjisString::npos) break;
        i = close;
        quote = 0;
        continue;
      }
      while (i < t.size() && !kWalkBytes[static_cast<unsigned char>(t[i])]) ++i;
      if (i == t.size()) break;
      char c = t[i];
      if (c == '\'' || c == '"') {
        quote = c;
      } else if (c == '(') {
        open.push_back({p, i == first});
      } else if (c == ')' && !open.empty()) {
        if (open.back().leads) closing[open.back().piece] = p;
        open.pop_back();
      }
    }
  }
  return closing;
}

}  // namespace

void ComputeLevels(std::vector<TypMidSql>& pieces) {
  const std::vector<size_t> closing = ClosingPieces(pieces);
  int32_t level = 0;
  for (size_t p = 0; p < pieces.size(); ++p) {
    TypMidSql& piece = pieces[p];
    if (piece.LevelFixed) {
      level = piece.IndentLevel;
    } else {
      level += piece.LevelBefore;
      piece.IndentLevel = level;
    }
    const int32_t own = level;
    level += piece.LevelAfter;
    piece.LevelFixed = true;
    if (StartsWithParen(piece.Text) && closing[p] != kNone && !pieces[closing[p]].LevelFixed) {
      pieces[closing[p]].LevelFixed = true;
      pieces[closing[p]].IndentLevel = own;
    }
  }
}

}  // namespace qb
