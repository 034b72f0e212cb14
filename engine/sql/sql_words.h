// The formatter's word reader and the two word-by-word passes built on it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "text/sjis.h"

namespace qb {

// The word at 1-based position from: leading spaces, then bytes up to a space, comma or
// parenthesis outside quotes. Empty at a comma or parenthesis, or beyond the end.
SjisString WordAt(std::string_view text, size_t from);

// Byte length of the word at 0-based offset (0 at or beyond the end).
size_t WordLength(std::string_view text, size_t offset);

inline constexpr size_t kLongestKeyWord = 16;  // no keyword or reserved word is longer

// The non-empty KeyWord values of SqlKeywords, and the reserved words, in one hash table of
// words padded to kLongestKeyWord bytes, so that a look-up compares two 8-byte halves.
class KeyWordSet {
 public:
  static constexpr uint8_t kKeyWord = 1, kReserved = 2;

  KeyWordSet();
  // kKeyWord and kReserved as they apply to the word trimmed of its blanks and upper-cased.
  uint8_t KindsOf(std::string_view word) const {
    // Most words are names, turned away by their first and last bytes and length here, in line.
    if (word.empty()) return 0;
    const auto first = static_cast<unsigned char>(word.front());
    const auto last = static_cast<unsigned char>(word.back());
    if (!IsBlank(first) && !IsBlank(last)) {
      if (word.size() > kLongestKeyWord) return 0;
      const uint32_t lengths = lengths_[first] & endLengths_[last];
      if ((lengths >> word.size() & 1) == 0) return 0;
    }
    return LookUp(word);
  }

 private:
  struct Slot {
    uint64_t low = 0, high = 0;  // the word's bytes, zero behind it
    uint8_t size = 0;
    uint8_t kinds = 0;
  };
  // A power of two, a few times the words of the two fixed lists (some 150).
  static constexpr size_t kSlots = 512;

  void Add(std::string_view word, uint8_t kind);
  uint8_t LookUp(std::string_view word) const;
  const Slot& Find(const char (&padded)[kLongestKeyWord], size_t size) const;

  Slot slots_[kSlots];
  // Bit n of lengths_[b]: a word of n bytes begins with b (letters in either case).
  uint32_t lengths_[256] = {};
  uint32_t endLengths_[256] = {};  // the same for the byte a word ends with
};

// A space in front of every word that is a keyword of SqlKeywords, so that the table's texts
// (" FROM ") match also at the start of the text and behind "(", "," or ")".
SjisString SpaceBeforeKeywords(std::string_view text);

// The same with the keyword set made once by the caller (a script spaces many statements).
SjisString SpaceBeforeKeywords(std::string_view text, const KeyWordSet& keyWords);

// The same in one walk with UpperReservedWords first when upperReserved is set.
SjisString SpaceBeforeKeywords(std::string_view text, const KeyWordSet& keyWords,
                               bool upperReserved);

// Every reserved word outside quotes in upper case.
SjisString UpperReservedWords(SjisString text);

}  // namespace qb
