#include "engine/sql/sql_words.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "engine/sql/reserved_words.h"
#include "engine/sql/sql_keywords.h"

namespace qb {

namespace {

// 1: ends a word; 2: opens a quoted run.
constexpr std::array<uint8_t, 256> kWordBytes = [] {
  std::array<uint8_t, 256> table{};
  for (unsigned char c : {' ', ',', '(', ')'}) table[c] = 1;
  for (unsigned char c : {'\'', '"'}) table[c] = 2;
  return table;
}();

}  // namespace

size_t WordLength(std::string_view text, size_t offset) {
  size_t i = offset;
  while (i < text.size() && text[i] == ' ') ++i;
  while (i < text.size()) {
    const uint8_t kind = kWordBytes[static_cast<unsigned char>(text[i])];
    if (kind == 0) {
      ++i;
    } else if (kind == 2) {
      // A quoted run: nothing in it ends the word.
      size_t close = text.find(text[i], i + 1);
      i = close == std::string_view::npos ? text.size() : close + 1;
    } else {
      break;
    }
  }
  return i > offset ? i - offset : 0;
}

SjisString WordAt(std::string_view text, size_t from) {
  if (from == 0 || from > text.size()) return SjisString();
  return SjisString(text.substr(from - 1, WordLength(text, from - 1)));
}

namespace {

std::string_view TrimView(std::string_view s) {
  size_t b = 0, e = s.size();
  while (b < e && IsBlank(static_cast<unsigned char>(s[b]))) ++b;
  while (e > b && IsBlank(static_cast<unsigned char>(s[e - 1]))) --e;
  return s.substr(b, e - b);
}

constexpr size_t kLongestWord = kLongestKeyWord;  // no keyword or reserved word is longer

// The trimmed word upper-cased into buffer; false when it is empty or too long for any list.
bool UpperTrimmed(std::string_view word, char (&buffer)[kLongestWord], std::string_view& upper) {
  std::string_view core = TrimView(word);
  if (core.empty() || core.size() > kLongestWord) return false;
  for (size_t i = 0; i < core.size(); ++i) buffer[i] = AsciiUpper(core[i]);
  upper = std::string_view(buffer, core.size());
  return true;
}

}  // namespace

KeyWordSet::KeyWordSet() {
  for (const auto& entry : SqlKeywords()) {
    if (!entry.KeyWord.empty() && entry.KeyWord.size() <= kLongestKeyWord) {
      Add(entry.KeyWord, kKeyWord);
    }
  }
  for (std::string_view word : ReservedWords) Add(word, kReserved);
}

size_t KeyWordSet::Hash(std::string_view word) {
  // Cheap and enough for a hundred or so words: the length and three of the bytes.
  const size_t n = word.size();
  return (n * 31 + static_cast<unsigned char>(word[0]) * 7 +
          static_cast<unsigned char>(word[n - 1]) * 131 + static_cast<unsigned char>(word[n / 2])) &
         (kSlots - 1);
}

void KeyWordSet::Add(std::string_view word, uint8_t kind) {
  if (word.empty()) return;
  const unsigned char first = static_cast<unsigned char>(word[0]);
  begins_[first] = true;
  if (first >= 'A' && first <= 'Z') begins_[first + 0x20] = true;
  for (size_t h = Hash(word);; h = (h + 1) & (kSlots - 1)) {
    Slot& slot = slots_[h];
    if (slot.kinds == 0) slot.word = word;
    if (slot.word == word) {
      slot.kinds |= kind;
      return;
    }
  }
}

uint8_t KeyWordSet::Kinds(std::string_view word) const {
  if (word.empty()) return 0;
  for (size_t h = Hash(word);; h = (h + 1) & (kSlots - 1)) {
    const Slot& slot = slots_[h];
    if (slot.kinds == 0) return 0;
    if (slot.word == word) return slot.kinds;
  }
}

SjisString SpaceBeforeKeywords(std::string_view text) {
  return SpaceBeforeKeywords(text, KeyWordSet());
}

SjisString SpaceBeforeKeywords(std::string_view text, const KeyWordSet& keyWords) {
  return SpaceBeforeKeywords(text, keyWords, false);
}

SjisString SpaceBeforeKeywords(std::string_view text, const KeyWordSet& keyWords,
                               bool upperReserved) {
  SjisString out;
  out.reserve(text.size() + text.size() / 8 + 1);
  char buffer[kLongestWord];
  // i walks the input; a space put in front of a word moves the walk onto the word's stop byte
  // instead of past it, as the positions of the grown text say. Both walks meet the same words,
  // as a stop byte begins no word. The output is the input with spaces put in and words
  // upper-cased, so text[copied, i) goes out in one piece where nothing changes.
  size_t copied = 0;
  size_t i = 0;
  while (i < text.size()) {
    size_t length = WordLength(text, i);
    std::string_view word = text.substr(i, length);
    std::string_view upper;
    const uint8_t kinds =
        keyWords.MayBegin(word) && UpperTrimmed(word, buffer, upper) ? keyWords.Kinds(upper) : 0;
    const bool isKeyword = (kinds & KeyWordSet::kKeyWord) != 0;
    if (isKeyword) {
      out.append(text.substr(copied, i - copied)).push_back(' ');
      copied = i;
    }
    if (upperReserved && (kinds & KeyWordSet::kReserved) != 0) {
      out.append(text.substr(copied, i - copied));
      for (char c : word) out.push_back(AsciiUpper(c));
      copied = i + length;
    }
    i += isKeyword ? length : length + 1;
  }
  out.append(text.substr(std::min(copied, text.size())));
  return out;
}

SjisString UpperReservedWords(SjisString text) {
  char buffer[kLongestWord];
  for (size_t i = 0; i < text.size();) {
    size_t length = WordLength(text, i);
    std::string_view upper;
    if (UpperTrimmed(std::string_view(text).substr(i, length), buffer, upper) &&
        IsReservedWord(upper)) {
      for (size_t k = i; k < i + length; ++k) text[k] = AsciiUpper(text[k]);
    }
    i += length + 1;
  }
  return text;
}

}  // namespace qb
