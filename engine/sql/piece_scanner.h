// The keyword scan that finds where the formatter's next piece ends, fed span by span so that it
// can run over text that is not stored in one piece (the formatter's marked text) and stop early.
//
// A keyword can only end at the byte just read, and it is matched on the last KeyLen bytes, so
// the scan looks back at most the longest keyword (keeping the tail of earlier spans in a short
// ring) and finds its candidates through per-byte masks of the table entries instead of
// comparing every entry at every position. Quoted runs are skipped in one search.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "engine/sql/formatter_records.h"
#include "engine/sql/sql_comment_runs.h"
#include "text/byte_scan.h"
#include "text/sjis.h"

namespace qb {

// The entries of a keyword table that take part in one scan mode.
class KeywordMatcher {
 public:
  // forced: every entry is recognised, and parentheses are not counted.
  KeywordMatcher(const std::vector<TypMidSql>& keywords, bool forced);

  bool Forced() const { return forced_; }
  size_t LongestKey() const { return longest_; }
  // Whether an entry can begin at byte c followed by next: the first two bytes of every entry,
  // letters in either case.
  bool MayStartKey(char c) const { return first_[static_cast<unsigned char>(c)] != 0; }
  bool MayStartKey(char c, char next) const {
    const uint8_t first = first_[static_cast<unsigned char>(c)];
    return first == kAnyNext || (first == kWord && second_[static_cast<unsigned char>(next)]);
  }

 private:
  friend class PieceScanner;
  struct Entry {
    SjisString text;
    int32_t number;  // 1-based in the table
    bool breakBefore, breakAfter;
  };
  static constexpr size_t kMasked = 64;  // entries found through the masks; more are always tried
  enum : uint8_t { kQuote = 1, kOpen = 2, kClose = 4, kKeyEnd = 8, kBreak = 16 };
  // The bytes of SqlKeywords() and its markers that class_ marks: the quotes, parentheses, a
  // comment's line break and the last bytes of the entries. The scan passes over the others
  // sixteen at a time when class_ marks no more than these.
  using FeedBytes = ByteSet<0, '\'', '"', '(', ')', kCommentBreak, ' ', ',', '$'>;

  std::vector<Entry> entries_;             // in table order
  static constexpr size_t kTailBytes = 4;  // the last bytes the masks know
  // Bit e of tail_[j][b]: entry e can have the upper-cased byte b at j bytes from its end
  // (always set where the entry is shorter than j + 1).
  uint64_t tail_[kTailBytes][256] = {};
  uint8_t class_[256] = {};  // what a byte may start or end
  // The first byte of an entry: kWord for the space of a word keyword (the word's first letter
  // must follow, second_), kAnyNext for every other entry's.
  enum : uint8_t { kWord = 1, kAnyNext = 2 };
  uint8_t first_[256] = {};
  bool second_[256] = {};
  bool classesInFeedBytes_ = true;
  bool spaceRunsEndNone_ = false;  // a space behind a space ends no entry
  bool forced_;
  size_t longest_ = 0;
  size_t ringMask_ = 15;
};

class PieceScanner {
 public:
  explicit PieceScanner(const KeywordMatcher& matcher)
      : m_(matcher),
        wide_(matcher.ringMask_ < kInlineRing ? 0 : matcher.ringMask_ + 1),
        ring_(wide_.empty() ? inline_.data() : wide_.data()),
        ringSize_(matcher.ringMask_ + 1) {}
  PieceScanner(const PieceScanner&) = delete;  // ring_ points into the scanner
  PieceScanner& operator=(const PieceScanner&) = delete;

  // Back to the start of a scan, for the next piece.
  void Reset() {
    fed_ = 0;
    depth_ = 0;
    quote_ = 0;
    cut_ = 0;
    index_ = 0;
    done_ = false;
  }

  // Reads the span; returns how many of its bytes the scan took (all of them unless it ended
  // in the span, on the byte that ended it). No more bytes may be fed once the scan has ended.
  size_t Feed(std::string_view span);

  // Bytes of the piece: where the scan cut, or everything fed while it has not ended.
  size_t Cut() const { return done_ ? cut_ : fed_; }
  // The keyword number of the piece (0: none).
  int32_t Index() const { return index_; }
  bool Done() const { return done_; }
  size_t Fed() const { return fed_; }

 private:
  // The upper-cased byte `back` bytes before span[i] (fed earlier when it lies before the span).
  unsigned char Back(std::string_view span, size_t i, size_t back) const {
    char c =
        back <= i ? span[i - back] : static_cast<char>(ring_[(fed_ + i - back) & m_.ringMask_]);
    return static_cast<unsigned char>(AsciiUpper(c));
  }
  // In line in the scan: called for most keyword ends, they cost a call each otherwise.
  QB_INLINE_CALLBACK bool Matches(std::string_view span, size_t i,
                                  const KeywordMatcher::Entry& entry) const;
  QB_INLINE_CALLBACK bool Try(std::string_view span, size_t i, const KeywordMatcher::Entry& entry);
  void Remember(std::string_view span, size_t taken);

  const KeywordMatcher& m_;
  // Earlier bytes, at their position modulo the ring's size: in the scanner itself for the
  // keywords of SqlKeywords(), so that a scan costs no allocation.
  static constexpr size_t kInlineRing = 32;
  std::array<unsigned char, kInlineRing> inline_{};
  std::vector<unsigned char> wide_;
  unsigned char* ring_;
  size_t ringSize_;
  size_t fed_ = 0;
  int64_t depth_ = 0;
  char quote_ = 0;
  size_t cut_ = 0;
  int32_t index_ = 0;
  bool done_ = false;
};

}  // namespace qb
