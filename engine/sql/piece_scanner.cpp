#include "engine/sql/piece_scanner.h"

#include <algorithm>
#include <cstring>

#include "engine/sql/sql_comment_runs.h"
#include "engine/sql/sql_keywords.h"
#include "text/byte_scan.h"

namespace qb {

KeywordMatcher::KeywordMatcher(const std::vector<TypMidSql>& keywords, bool forced)
    : forced_(forced) {
  for (size_t i = 0; i < keywords.size(); ++i) {
    const TypMidSql& k = keywords[i];
    // An entry that no text can hold as a suffix can never match.
    if (k.Text.empty() || (!k.NormalMode && !forced)) continue;
    entries_.push_back({k.Text, static_cast<int32_t>(i + 1), k.BreakBefore, k.BreakAfter});
    longest_ = std::max(longest_, k.Text.size());
  }
  for (const Entry& entry : entries_) {
    const unsigned char first = static_cast<unsigned char>(entry.text[0]);
    if (entry.text.size() < 2 || first != ' ' || first_[first] == kAnyNext) {
      first_[first] = kAnyNext;
      continue;
    }
    first_[first] = kWord;
    const unsigned char second = static_cast<unsigned char>(AsciiUpper(entry.text[1]));
    second_[second] = true;
    if (second >= 'A' && second <= 'Z') second_[second + 0x20] = true;
  }
  while (ringMask_ + 1 < longest_) ringMask_ = ringMask_ * 2 + 1;
  for (size_t e = 0; e < entries_.size() && e < kMasked; ++e) {
    const SjisString& text = entries_[e].text;
    const uint64_t bit = uint64_t{1} << e;
    for (size_t j = 0; j < kTailBytes; ++j) {
      if (j < text.size()) {
        tail_[j][static_cast<unsigned char>(text[text.size() - 1 - j])] |= bit;
      } else {
        for (auto& mask : tail_[j]) mask |= bit;
      }
    }
  }
  for (int b = 0; b < 256; ++b) {
    const unsigned char upper = static_cast<unsigned char>(AsciiUpper(static_cast<char>(b)));
    if (tail_[0][upper] != 0 || entries_.size() > kMasked) class_[b] |= kKeyEnd;
  }
  // The masks of a lower-case letter are those of its upper case: the scan looks them up by the
  // bytes as they are. (An entry's own lower-case byte never matches: the text is compared
  // upper-cased.)
  for (auto& masks : tail_) {
    for (int b = 'a'; b <= 'z'; ++b) masks[b] = masks[b - 0x20];
  }
  class_[static_cast<unsigned char>('\'')] |= kQuote;
  class_[static_cast<unsigned char>('"')] |= kQuote;
  class_[static_cast<unsigned char>(kCommentBreak)] |= kBreak;
  if (!forced) {
    class_[static_cast<unsigned char>('(')] |= kOpen;
    class_[static_cast<unsigned char>(')')] |= kClose;
  }
  constexpr unsigned char kSpace = ' ';
  spaceRunsEndNone_ = entries_.size() <= kMasked && (tail_[0][kSpace] & tail_[1][kSpace]) == 0 &&
                      class_[kSpace] == kKeyEnd;
  for (int b = 0; b < 256; ++b) {
    if (class_[b] != 0 && !FeedBytes::Holds(static_cast<char>(b))) classesInFeedBytes_ = false;
  }
}

inline bool PieceScanner::Matches(std::string_view span, size_t i,
                                  const KeywordMatcher::Entry& entry) const {
  const size_t length = entry.text.size();
  if (fed_ + i + 1 < length) return false;
  if (i + 1 >= length) {
    // All in the span, as nearly always: compared front to back without the ring.
    const char* text = span.data() + i + 1 - length;
    for (size_t k = 0; k < length; ++k) {
      if (AsciiUpper(text[k]) != entry.text[k]) return false;
    }
    return true;
  }
  for (size_t k = 0; k < length; ++k) {
    if (Back(span, i, k) != static_cast<unsigned char>(entry.text[length - 1 - k])) return false;
  }
  return true;
}

// The keyword ends at span[i]: the cutting rules say whether and where the scan ends.
inline bool PieceScanner::Try(std::string_view span, size_t i, const KeywordMatcher::Entry& entry) {
  if (!Matches(span, i, entry)) return false;
  const size_t read = fed_ + i + 1, length = entry.text.size();
  if (read == length) {
    // The whole text so far is the keyword: a piece of its own.
    cut_ = read;
    index_ = entry.number;
  } else if (entry.breakBefore) {
    cut_ = read - length;
  } else if (entry.breakAfter) {
    cut_ = read;
    index_ = entry.number;
  } else {
    return false;
  }
  done_ = true;
  return true;
}

void PieceScanner::Remember(std::string_view span, size_t taken) {
  // The span's last bytes at their places modulo the ring's size: up to its end, then from its
  // start.
  if (taken == 0) return;  // nothing to copy, and an empty span's data may be null
  if (done_) {
    // No byte is fed behind the one that ended the scan: nothing is looked back at.
    fed_ += taken;
    return;
  }
  const size_t keep = std::min(taken, ringSize_);
  const size_t at = (fed_ + taken - keep) & m_.ringMask_;
  const char* from = span.data() + taken - keep;
  if (keep <= 8) {
    // A short piece's span: a byte loop costs less than the calls.
    for (size_t j = 0; j < keep; ++j)
      ring_[(at + j) & m_.ringMask_] = static_cast<unsigned char>(from[j]);
  } else {
    const size_t first = std::min(keep, ringSize_ - at);
    std::memcpy(ring_ + at, from, first);
    std::memcpy(ring_, from + first, keep - first);
  }
  fed_ += taken;
}

size_t PieceScanner::Feed(std::string_view span) {
  const uint8_t* cls = m_.class_;
  const char* p = span.data();
  const size_t n = span.size();
  int64_t depth = depth_;
  char quote = quote_;
  size_t taken = n;  // behind the byte that ended the scan, or all of the span
  // The quoted run that is open, and every one met, is passed in one search.
  auto skipQuoted = [&](size_t from) -> size_t {
    const void* close = std::memchr(p + from, quote, n - from);
    if (close == nullptr) return n;
    quote = 0;
    return static_cast<size_t>(static_cast<const char*>(close) - p) + 1;
  };
  // The byte at i: returns where to go on, n when the scan ended or the span is read.
  auto at = [&](size_t i) QB_INLINE_CALLBACK -> size_t {
    const unsigned char b = static_cast<unsigned char>(p[i]);
    const uint8_t c = cls[b];
    if (c == 0) return i + 1;
    // Most bytes met only end a keyword (spaces, commas): the other kinds are tried only for
    // those that are more.
    if (c != KeywordMatcher::kKeyEnd) {
      if (c & KeywordMatcher::kQuote) {
        quote = static_cast<char>(b);
        return skipQuoted(i + 1);
      }
      if (c & KeywordMatcher::kBreak) {
        // A comment's line break cuts at any depth, in front of itself, or is a piece of its own.
        const size_t read = fed_ + i;
        cut_ = read == 0 ? 1 : read;
        index_ = read == 0 ? kCommentBreakIndex : 0;
        done_ = true;
        taken = i + 1;
        return n;
      }
      if (c & KeywordMatcher::kOpen) ++depth;
      if (c & KeywordMatcher::kClose) --depth;
      if (!(c & KeywordMatcher::kKeyEnd)) return i + 1;
    }
    if (depth != 0) {
      // Inside parentheses nothing is cut: on to the next byte that may change that.
      return FindInSet<ByteSet<0, '\'', '"', '(', ')', kCommentBreak>>(span, i + 1);
    }
    // The masks of the last three bytes, as they are (the masks fold the case): from the span
    // itself but at its first two bytes.
    const auto masks = [&](size_t back) {
      return m_.tail_[back][back <= i ? static_cast<unsigned char>(p[i - back])
                                      : ring_[(fed_ + i - back) & m_.ringMask_]];
    };
    uint64_t candidates = m_.tail_[0][b] & masks(1) & masks(2);
    if (candidates != 0) candidates &= masks(3);
    while (candidates != 0) {
      const size_t e = static_cast<size_t>(std::countr_zero(candidates));
      candidates &= candidates - 1;
      if (Try(span, i, m_.entries_[e])) {
        taken = i + 1;
        return n;
      }
    }
    for (size_t e = KeywordMatcher::kMasked; e < m_.entries_.size(); ++e) {
      if (Try(span, i, m_.entries_[e])) {
        taken = i + 1;
        return n;
      }
    }
    // Indentation makes long runs of spaces, and where no entry ends in two spaces the rest of
    // the run ends none.
    size_t next = i + 1;
    if (b == ' ' && m_.spaceRunsEndNone_) {
      while (next < n && p[next] == ' ') ++next;
    }
    return next;
  };
  size_t i = quote != 0 ? skipQuoted(0) : 0;
  if (m_.classesInFeedBytes_) {
    ForEachInSet<KeywordMatcher::FeedBytes>(span, i, at);
  } else {
    while (i < n) i = at(i);
  }
  depth_ = depth;
  quote_ = quote;
  Remember(span, taken);
  return taken;
}

}  // namespace qb
