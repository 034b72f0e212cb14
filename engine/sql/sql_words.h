// The formatter's word reader and the two word-by-word passes built on it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "text/sjis.h"

namespace qb {

// The word at 1-based position from: leading spaces, then bytes up to a space, comma or
// parenthesis outside quotes. Empty at a comma or parenthesis, or beyond the end.
SjisString WordAt(std::string_view text, size_t from);

// Byte length of the word at 0-based offset (0 at or beyond the end).
size_t WordLength(std::string_view text, size_t offset);

inline constexpr size_t kLongestKeyWord = 16;  // no keyword or reserved word is longer

// The non-empty KeyWord values of SqlKeywords, and the reserved words, in one hash table; it
// views the table's strings.
class KeyWordSet {
 public:
  static constexpr uint8_t kKeyWord = 1, kReserved = 2;

  KeyWordSet();
  bool Holds(std::string_view upperWord) const { return (Kinds(upperWord) & kKeyWord) != 0; }
  // kKeyWord and kReserved as they apply to the upper-cased word.
  uint8_t Kinds(std::string_view upperWord) const;
  // False when the word, read with its leading blanks, cannot be one of the set in any case:
  // a cheap test before the word is trimmed and looked up.
  bool MayBegin(std::string_view word) const {
    size_t i = 0;
    while (i < word.size() && IsBlank(static_cast<unsigned char>(word[i]))) ++i;
    return i < word.size() && begins_[static_cast<unsigned char>(word[i])];
  }

 private:
  struct Slot {
    std::string_view word;
    uint8_t kinds = 0;
  };
  // A power of two, a few times the words of the two fixed lists (some 150).
  static constexpr size_t kSlots = 512;

  static size_t Hash(std::string_view word);
  void Add(std::string_view word, uint8_t kind);

  Slot slots_[kSlots];
  bool begins_[256] = {};  // the words' first bytes, letters in either case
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
