// Cutting by the letter of the rules is quadratic: every step copies the rest of the text, the
// keyword match upper-cases a growing prefix, and marking a group rescans for its ")" and rebuilds
// the rest. Here the text stays in one buffer and the cutting walks offsets; a group's ")" is
// looked up in a table made once; and instead of splicing a marker into the buffer, the marked
// byte is read as the marker's bytes (the pending marks are few and nested, so they form a
// stack ordered by offset).
#include "engine/sql/sql_piece_cutter.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <utility>

#include "engine/sql/normalize_piece.h"
#include "engine/sql/piece_scanner.h"
#include "engine/sql/sql_comment_runs.h"
#include "engine/sql/sql_keywords.h"
#include "settings/typ_ini.h"
#include "text/byte_scan.h"

namespace qb {

namespace {

constexpr size_t kNone = static_cast<size_t>(-1);

// The bytes the search for groups looks at: quotes, parentheses, commas, a comment's line break,
// and the first bytes of the keywords of SqlKeywords() and the markers other than the space.
using GroupBytes = ByteSet<0, '\'', '"', '(', ')', ',', kCommentBreak, '$'>;

// The markers a group's parentheses are read as, named in a mark by their place here.
constexpr std::string_view kGroupMarkers[] = {kMarkLe1, kMarkRi1, kMarkLe2, kMarkRi2};

// Spaces behind a sub-query's SELECT (or SELECT DISTINCT) that say it is laid out already and is
// to be spread when ini.AutoKaigyo is set.
constexpr size_t kAutoBreakBlanks = 4;

// A place in the text as the cutting sees it: a byte of the buffer, or byte sub of the marker
// that stands for it.
struct Cursor {
  size_t off = 0;
  size_t sub = 0;
};

class Cutter {
 public:
  Cutter(SjisString text, const KeywordMatcher& matcher, bool autoBreak)
      : bytes_(std::move(text)), matcher_(matcher), autoBreak_(autoBreak) {
    FindGroups();
  }

  SqlPieces Run() {
    SqlPieces pieces;
    pieces.Reserve(pieceBound_, textBound_);
    SjisString& texts = pieces.TextBuffer();
    Cursor front;
    SjisString piece;
    bool breakBefore = false;  // behind a comment's line break
    PieceScanner scanner(matcher_);
    const auto keywords = static_cast<int32_t>(SqlKeywords().size());
    while (MarkAtFront(front)) {
      scanner.Reset();
      Scan(front, scanner);
      const size_t cut = scanner.Cut();
      std::string_view text;
      if (front.sub == 0 && (marks_.empty() || marks_.back().offset >= front.off + cut)) {
        // No marker in the piece: it is read where it lies.
        text = std::string_view(bytes_).substr(front.off, cut);
        front = {front.off + cut, 0};
      } else {
        piece.clear();
        front = Copy(front, cut, &piece);
        text = piece;
      }
      while (!marks_.empty() && marks_.back().offset < front.off) marks_.pop_back();
      if (std::none_of(text.begin(), text.end(),
                       [](char c) { return !IsBlank(static_cast<unsigned char>(c)); })) {
        // Blanks only: consumed, not kept.
        if (scanner.Index() == kCommentBreakIndex) breakBefore = true;
        continue;
      }
      const int32_t index = scanner.Index();
      const bool keyword = index > 0 && index <= keywords;
      // A piece ends in a space. Normalising the text and then adding one where it lacks it is
      // normalising the text with one behind it: that space stays, and a comma in front of it
      // gets it either way.
      NormalizePieceInto(text, texts);
      if (texts.back() != ' ') texts.push_back(' ');
      pieces.Add(keyword ? static_cast<uint8_t>(index) : 0, breakBefore);
      breakBefore = false;
    }
    return pieces;
  }

 private:
  // A byte read as a marker. Deep nesting holds many at once: small, not a view.
  struct Mark {
    size_t offset;
    uint8_t marker;  // in kGroupMarkers
    std::string_view Text() const { return kGroupMarkers[marker]; }
  };

  // Every "(" outside quoted runs with the offset of its ")" (kNone when it has none), in text
  // order. Marks replace only matched parentheses, and always in nested pairs, so a group's ")"
  // in the marked text is the one found here.
  void FindGroups() {
    std::vector<size_t> open;
    size_t starts = 0, commas = 0, breaks = 0;
    const std::string_view text = bytes_;
    // A comma starts a keyword, if any does, whatever follows it.
    const bool commaStarts = matcher_.MayStartKey(',');
    ForEachInSet<GroupBytes>(text, 0, [&](size_t i) QB_INLINE_CALLBACK -> size_t {
      const char c = text[i];
      // Most of the bytes met are commas: told apart first, without the switch's jump.
      if (c == ',') {
        ++commas;
        starts += commaStarts ? 1 : 0;
        return i + 1;
      }
      switch (c) {
        case '\'':
        case '"': {
          // The quoted run in one search; one left open runs to the end.
          const size_t close = text.find(c, i + 1);
          return close == std::string_view::npos ? text.size() : close + 1;
        }
        case '(':
          open.push_back(groups_.size());
          deepest_ = std::max(deepest_, open.size());
          groups_.push_back({i, kNone});
          break;
        case ')':
          if (!open.empty()) {
            groups_[open.back()].second = i;
            open.pop_back();
          }
          break;
        case kCommentBreak:
          ++breaks;
          break;
        default:
          break;
      }
      if (matcher_.MayStartKey(c, i + 1 < text.size() ? text[i + 1] : '\0')) ++starts;
      return i + 1;
    });
    // A word keyword begins with a space: at most one begins at the end of each run of spaces.
    starts += CountRunsInSet<ByteSet<0, ' '>>(text);
    // Every piece ends at the start or the end of a keyword or at a comment's line break, and a
    // marker adds a start of its own: a bound on the pieces, and so on their normalised texts
    // (a space behind each comma and piece, the markers' bytes).
    pieceBound_ = 2 * (starts + 2 * groups_.size() + breaks) + 1;
    textBound_ = bytes_.size() + commas + pieceBound_ + 8 * groups_.size();
  }

  size_t CloseOf(size_t offset) const {
    auto it =
        std::lower_bound(groups_.begin(), groups_.end(), std::pair<size_t, size_t>(offset, 0));
    return it != groups_.end() && it->first == offset ? it->second : kNone;
  }

  bool IsMarked(size_t offset) const { return !marks_.empty() && marks_.back().offset == offset; }

  // Calls take(span) on the text from `from` on, span by span (bytes of the buffer between marks,
  // or a marker's bytes), until take returns less than the whole span or the text ends; returns
  // the place behind the last byte taken.
  template <class Take>
  Cursor ForEachSpan(Cursor from, Take&& take) const {
    Cursor c = from;
    size_t k = marks_.size();  // marks_[k - 1] is the next mark at or behind c
    while (k > 0 && marks_[k - 1].offset < c.off) --k;
    while (c.off < bytes_.size()) {
      if (k > 0 && marks_[k - 1].offset == c.off) {
        const std::string_view marker = marks_[k - 1].Text().substr(c.sub);
        const size_t taken = take(marker);
        if (taken < marker.size()) return {c.off, c.sub + taken};
        c = {c.off + 1, 0};
        --k;
        continue;
      }
      const size_t stop = k > 0 ? marks_[k - 1].offset : bytes_.size();
      const std::string_view span(bytes_.data() + c.off, stop - c.off);
      const size_t taken = take(span);
      c.off += taken;
      if (taken < span.size()) return c;
    }
    return c;
  }

  // The same byte by byte: take(byte) returns true to stop behind that byte.
  template <class Take>
  Cursor ForEach(Cursor from, Take&& take) const {
    bool stopped = false;
    return ForEachSpan(from, [&](std::string_view span) -> size_t {
      if (stopped) return 0;
      for (size_t i = 0; i < span.size(); ++i) {
        if (take(static_cast<unsigned char>(span[i]))) {
          stopped = true;
          return i + 1;
        }
      }
      return span.size();
    });
  }

  // Appends count bytes from `from` on to out (when out is given); returns the place behind them.
  Cursor Copy(Cursor from, size_t count, SjisString* out) const {
    return ForEachSpan(from, [&](std::string_view span) -> size_t {
      const size_t n = std::min(count, span.size());
      if (out != nullptr) out->append(span.data(), n);
      count -= n;
      return n;
    });
  }

  // Scans the text from `from` on for the cut of its next piece, reading no more than `limit`
  // bytes.
  void Scan(Cursor from, PieceScanner& scanner, size_t limit = kNone) const {
    ForEachSpan(from, [&](std::string_view span) -> size_t {
      if (scanner.Done() || scanner.Fed() >= limit) return 0;
      return scanner.Feed(span.substr(0, limit - scanner.Fed()));
    });
  }

  // Marks the rest of the text before its next piece is cut: its leading blanks become spaces,
  // and a group that starts it may be marked. False when only blanks remain.
  bool MarkAtFront(Cursor front) {
    if (front.sub > 0 || IsMarked(front.off)) return true;  // a marker: no blank, no "("
    size_t x = front.off;
    const size_t limit = marks_.empty() ? bytes_.size() : marks_.back().offset;
    while (x < limit && bytes_[x] != kCommentBreak &&
           IsBlank(static_cast<unsigned char>(bytes_[x])))
      ++x;
    if (x >= bytes_.size()) return false;
    std::fill(bytes_.begin() + static_cast<std::ptrdiff_t>(front.off),
              bytes_.begin() + static_cast<std::ptrdiff_t>(x), ' ');
    if (IsMarked(x) || bytes_[x] != '(') return true;

    uint8_t open = 2, close = 3;  // kMarkLe2, kMarkRi2
    bool spread = true;
    Cursor q;
    if (PieceIsWord({x + 1, 0}, "SELECT", q)) {
      Cursor afterDistinct;
      if (PieceIsWord(q, "DISTINCT", afterDistinct)) q = afterDistinct;
      open = 0;  // kMarkLe1, kMarkRi1
      close = 1;
      if (!matcher_.Forced() && autoBreak_) spread = SpacesAt(q, kAutoBreakBlanks);
    }
    const size_t closeOffset = spread ? CloseOf(x) : kNone;
    if (closeOffset != kNone) {
      assert(marks_.empty() || marks_.back().offset > closeOffset);
      // Pending: the ")" of each group the front is in, and the "(" at the front.
      if (marks_.capacity() == 0) marks_.reserve(deepest_ + 1);
      marks_.push_back({closeOffset, close});
      marks_.push_back({x, open});
    }
    return true;
  }

  // Whether the piece cut at `from` is, trimmed and upper-cased, `word`; if so, `behind` is the
  // place behind the piece. Such a piece ends within the blanks behind the word, and the scan has
  // decided by then or within one keyword length more, so only that much is read.
  bool PieceIsWord(Cursor from, std::string_view word, Cursor& behind) const {
    size_t lead = 0, matched = 0, trail = 0;
    bool failed = false;
    ForEach(from, [&](unsigned char b) {
      if (matched == 0 && IsBlank(b)) {
        ++lead;
        return false;
      }
      if (matched < word.size()) {
        failed = AsciiUpper(static_cast<char>(b)) != word[matched];
        ++matched;
        return failed;
      }
      if (!IsBlank(b)) return true;
      ++trail;
      return false;
    });
    if (failed || matched < word.size()) return false;
    const size_t shortest = lead + word.size(), longest = shortest + trail;
    PieceScanner scanner(matcher_);
    Scan(from, scanner, longest + matcher_.LongestKey() + 1);
    const size_t cut = scanner.Cut();
    if (cut < shortest || cut > longest) return false;
    behind = Copy(from, cut, nullptr);
    return true;
  }

  bool SpacesAt(Cursor from, size_t count) const {
    size_t spaces = 0;
    ForEach(from, [&](unsigned char b) {
      if (b != ' ') return true;
      return ++spaces == count;
    });
    return spaces == count;
  }

  SjisString bytes_;
  const KeywordMatcher& matcher_;
  const bool autoBreak_;  // a sub-query is spread only when it is laid out already
  std::vector<std::pair<size_t, size_t>> groups_;
  size_t pieceBound_ = 0, textBound_ = 0;
  size_t deepest_ = 0;       // the most groups open at once
  std::vector<Mark> marks_;  // pending markers, the nearest last
};

}  // namespace

SqlPieces CutSqlPieces(SjisString text, const KeywordMatcher& matcher, const TypIni& ini) {
  return Cutter(std::move(text), matcher, ini.AutoKaigyo).Run();
}

SqlPieces CutSqlPieces(SjisString text, const TypIni& ini) {
  return CutSqlPieces(std::move(text), KeywordMatcher(SqlKeywords(), ini.KyoseiKaigyo), ini);
}

}  // namespace qb
