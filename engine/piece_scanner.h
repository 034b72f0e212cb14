// The keyword scan behind NextPiece, fed one byte at a time so that it can run over text that
// is not stored in one piece (the formatter's marked text) and stop early.
//
// A keyword can only end at the byte just fed, and it is matched on the last KeyLen bytes, so
// the scan keeps a short ring of upper-cased bytes and finds its candidates through per-byte
// masks of the table entries instead of comparing every entry at every position.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/sjis.h"
#include "engine/u_types.h"

namespace qb {

// The entries of a keyword table that take part in one scan mode.
class KeywordMatcher {
 public:
  // forced: every entry is recognised, and parentheses are not counted.
  KeywordMatcher(const std::vector<TypMidSql>& keywords, bool forced);

  bool Forced() const { return forced_; }
  size_t LongestKey() const { return longest_; }

 private:
  friend class PieceScanner;
  struct Entry {
    SjisString text;
    int32_t number;  // 1-based in the table
    bool breakBefore, breakAfter;
  };
  static constexpr int kMasked = 64;  // entries found through the masks; any more are tried always
  std::vector<Entry> entries_;        // in table order
  // Bit e of tail_[j][b]: entry e can end with byte b at j bytes from its end (always set where
  // the entry is shorter than j + 1).
  uint64_t tail_[3][256] = {};
  bool forced_;
  size_t longest_ = 0;
  size_t ringMask_ = 15;
};

class PieceScanner {
 public:
  explicit PieceScanner(const KeywordMatcher& matcher)
      : m_(matcher), ring_(matcher.ringMask_ + 1, '\0') {}

  // Takes the next byte; true once the scan has ended (Cut and Index are then final, and no
  // more bytes may be fed).
  bool Feed(unsigned char b) {
    const unsigned char u = static_cast<unsigned char>(AsciiUpper(static_cast<char>(b)));
    ring_[fed_ & m_.ringMask_] = u;
    ++fed_;
    if (quote_ != 0) {
      if (b == quote_) quote_ = 0;
      return false;
    }
    if (b == '\'' || b == '"') {
      quote_ = b;
      return false;
    }
    if (!m_.forced_) {
      if (b == '(') ++depth_;
      if (b == ')') --depth_;
    }
    if (depth_ != 0) return false;
    uint64_t candidates = m_.tail_[0][u];
    if (candidates == 0 && m_.entries_.size() <= KeywordMatcher::kMasked) return false;
    candidates &= m_.tail_[1][ring_[(fed_ - 2) & m_.ringMask_]] &
                  m_.tail_[2][ring_[(fed_ - 3) & m_.ringMask_]];
    while (candidates != 0) {
      int e = std::countr_zero(candidates);
      candidates &= candidates - 1;
      if (Try(m_.entries_[static_cast<size_t>(e)])) return true;
    }
    for (size_t e = KeywordMatcher::kMasked; e < m_.entries_.size(); ++e) {
      if (Try(m_.entries_[e])) return true;
    }
    return false;
  }

  // Bytes of the piece: where the scan cut, or everything fed while it has not ended.
  size_t Cut() const { return done_ ? cut_ : fed_; }
  // The keyword number of the piece (0: none).
  int32_t Index() const { return index_; }
  bool Done() const { return done_; }
  size_t Fed() const { return fed_; }

 private:
  bool Try(const KeywordMatcher::Entry& entry) {
    const size_t length = entry.text.size();
    if (fed_ < length) return false;
    for (size_t k = 0; k < length; ++k) {
      if (ring_[(fed_ - length + k) & m_.ringMask_] != static_cast<unsigned char>(entry.text[k])) {
        return false;
      }
    }
    if (fed_ == length) {
      // The whole text so far is the keyword: a piece of its own.
      Finish(fed_, entry.number);
    } else if (entry.breakBefore) {
      Finish(fed_ - length, 0);
    } else if (entry.breakAfter) {
      Finish(fed_, entry.number);
    } else {
      return false;
    }
    return true;
  }
  void Finish(size_t cut, int32_t index) {
    cut_ = cut;
    index_ = index;
    done_ = true;
  }

  const KeywordMatcher& m_;
  std::vector<unsigned char> ring_;
  size_t fed_ = 0;
  int64_t depth_ = 0;
  unsigned char quote_ = 0;
  size_t cut_ = 0;
  int32_t index_ = 0;
  bool done_ = false;
};

}  // namespace qb
