#include "engine/sql/compute_levels.h"

#include <cstdint>
#include <string_view>
#include <vector>

#include "text/byte_scan.h"
#include "text/sjis.h"

namespace qb {

namespace {

constexpr size_t kNone = static_cast<size_t>(-1);

// The bytes the walk over the pieces looks at outside quoted runs.
using WalkBytes = ByteSet<0, '\'', '"', '(', ')'>;

size_t FirstNonBlank(std::string_view s) {
  size_t i = 0;
  while (i < s.size() && IsBlank(static_cast<unsigned char>(s[i]))) ++i;
  return i;
}

// The piece that holds the ")" of the "(" that starts piece `from`, walking on from piece to
// piece with a fresh quote state; kNone without one.
size_t WalkToClose(const SqlPieces& pieces, size_t from) {
  int64_t count = 0;
  char quote = 0;
  for (size_t p = from; p < pieces.size(); ++p) {
    const std::string_view t = pieces.Text(p);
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

// A piece that starts with "(" returns the piece of its ")" to its own level; the earliest such
// piece wins.
struct Return {
  size_t opener;
  int32_t level;
};

}  // namespace

// One walk over the pieces matches every "(" with its ")" on a stack, so a piece learns while it
// is read whether it closes a group that an earlier piece starts. That agrees with a walk from
// the opening piece itself wherever that piece starts outside a quoted run of the walk so far
// (always so for the formatter's pieces, whose quotes are closed within each piece); a piece that
// starts inside one is walked from itself, and what it finds waits in `pending`.
void ComputeLevels(SqlPieces& pieces) {
  struct Open {
    size_t piece;
    bool leads;     // the "(" that starts its piece
    int32_t level;  // its piece's level
  };
  std::vector<Open> open;
  open.reserve(16);  // nesting is rarely deeper: one allocation for most statements
  std::vector<std::pair<size_t, Return>> pending;  // closing piece, and who returns it
  char quote = 0;
  int32_t level = 0;
  for (size_t p = 0; p < pieces.size(); ++p) {
    const std::string_view t = pieces.Text(p);
    const size_t first = FirstNonBlank(t);
    const bool startsWithParen = first < t.size() && t[first] == '(';
    const bool walkAlone = startsWithParen && quote != 0;
    Return back{kNone, 0};
    const size_t pushedFrom = open.size();
    for (size_t i = first; i < t.size(); ++i) {
      if (quote != 0) {
        // The rest of a quoted run in one search.
        const size_t close = t.find(quote, i);
        if (close == std::string_view::npos) break;
        i = close;
        quote = 0;
        continue;
      }
      i = FindInSet<WalkBytes>(t, i);
      if (i == t.size()) break;
      char c = t[i];
      if (c == '\'' || c == '"') {
        quote = c;
      } else if (c == '(') {
        open.push_back({p, i == first, 0});
      } else if (c == ')' && !open.empty()) {
        const Open closed = open.back();
        if (closed.leads && closed.piece < p) back = {closed.piece, closed.level};
        open.pop_back();
      }
    }
    for (size_t k = 0; k < pending.size();) {
      if (pending[k].first != p) {
        ++k;
        continue;
      }
      if (pending[k].second.opener < back.opener) back = pending[k].second;
      pending[k] = pending.back();
      pending.pop_back();
    }

    if (back.opener != kNone) {
      level = back.level;
      pieces.SetLevel(p, level);
    } else {
      level += pieces.LevelBefore(p);
      pieces.SetLevel(p, level);
    }
    pieces.Set(p, SqlPiece::kLevelFixed, true);
    for (size_t k = pushedFrom; k < open.size(); ++k) open[k].level = level;
    if (walkAlone) {
      const size_t closing = WalkToClose(pieces, p);
      if (closing != kNone && closing != p) pending.push_back({closing, {p, level}});
    }
    level += pieces.LevelAfter(p);
  }
}

}  // namespace qb
