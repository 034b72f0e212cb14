#include "engine/sql/sql_words.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "engine/sql/reserved_words.h"
#include "engine/sql/sql_keywords.h"
#include "text/byte_scan.h"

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

uint64_t Half(const char* bytes) {
  uint64_t half;
  std::memcpy(&half, bytes, sizeof half);
  return half;
}

// The word's bytes (at most kLongestWord) to the front of `to`, in copies of a fixed size that
// overlap: a call to copy the few bytes of a word costs more.
void CopyShort(std::string_view word, char* to) {
  const char* p = word.data();
  const size_t n = word.size();
  if (n >= 8) {
    std::memcpy(to, p, 8);
    std::memcpy(to + n - 8, p + n - 8, 8);
  } else if (n >= 4) {
    std::memcpy(to, p, 4);
    std::memcpy(to + n - 4, p + n - 4, 4);
  } else {
    for (size_t k = 0; k < n; ++k) to[k] = p[k];
  }
}

// The eight bytes with their letters a to z upper-cased: the bytes below 0x80 compared with
// 'a' and 'z' side by side, where no sum carries into the next byte.
uint64_t UpperHalf(uint64_t bytes) {
  constexpr uint64_t kOnes = 0x0101010101010101, kHigh = kOnes * 0x80;
  const uint64_t low7 = bytes & ~kHigh;
  const uint64_t fromA = low7 + kOnes * (0x80 - 'a');      // high bit: at least 'a'
  const uint64_t pastZ = low7 + kOnes * (0x80 - 'z' - 1);  // high bit: above 'z'
  const uint64_t lower = fromA & ~pastZ & ~bytes & kHigh;
  return bytes ^ (lower >> 2);  // 0x80 >> 2 is the case bit 0x20
}

size_t Hash(const char (&padded)[kLongestWord], size_t n) {
  // Cheap and enough for a hundred or so words: the length and three of the bytes.
  return (n * 31 + static_cast<unsigned char>(padded[0]) * 7 +
          static_cast<unsigned char>(padded[n - 1]) * 131 +
          static_cast<unsigned char>(padded[n / 2])) &
         511;
}

// The bytes that end a word outside quoted runs, and the quotes, which open one.
using WordStops = ByteSet<0, ' ', ',', '(', ')', '\'', '"'>;

}  // namespace

KeyWordSet::KeyWordSet() {
  static_assert(kSlots == 512, "Hash masks with 511");
  for (const auto& entry : SqlKeywords()) {
    if (!entry.KeyWord.empty() && entry.KeyWord.size() <= kLongestKeyWord) {
      Add(entry.KeyWord, kKeyWord);
    }
  }
  for (std::string_view word : ReservedWords) Add(word, kReserved);
}

const KeyWordSet::Slot& KeyWordSet::Find(const char (&padded)[kLongestKeyWord], size_t size) const {
  const uint64_t low = Half(padded), high = Half(padded + 8);
  for (size_t h = Hash(padded, size);; h = (h + 1) & (kSlots - 1)) {
    const Slot& slot = slots_[h];
    if (slot.kinds == 0 || (slot.size == size && slot.low == low && slot.high == high)) {
      return slot;
    }
  }
}

void KeyWordSet::Add(std::string_view word, uint8_t kind) {
  if (word.empty() || word.size() > kLongestKeyWord) return;
  const unsigned char first = static_cast<unsigned char>(word[0]);
  lengths_[first] |= uint32_t{1} << word.size();
  if (first >= 'A' && first <= 'Z') lengths_[first + 0x20] |= uint32_t{1} << word.size();
  const unsigned char last = static_cast<unsigned char>(word.back());
  endLengths_[last] |= uint32_t{1} << word.size();
  if (last >= 'A' && last <= 'Z') endLengths_[last + 0x20] |= uint32_t{1} << word.size();
  char padded[kLongestKeyWord] = {};
  word.copy(padded, word.size());
  const Slot& found = Find(padded, word.size());
  Slot& slot = slots_[static_cast<size_t>(&found - slots_)];
  slot.low = Half(padded);
  slot.high = Half(padded + 8);
  slot.size = static_cast<uint8_t>(word.size());
  slot.kinds |= kind;
}

uint8_t KeyWordSet::LookUp(std::string_view word) const {
  // Blanks at either end are rare: the word is trimmed only when it has them.
  if (IsBlank(static_cast<unsigned char>(word.front())) ||
      IsBlank(static_cast<unsigned char>(word.back()))) {
    word = TrimView(word);
  }
  // Most words are names: turned away by their first byte and length before any copy.
  if (word.empty() || word.size() > kLongestKeyWord ||
      (lengths_[static_cast<unsigned char>(word[0])] >> word.size() & 1) == 0) {
    return 0;
  }
  char padded[kLongestKeyWord] = {};
  CopyShort(word, padded);
  const uint64_t low = UpperHalf(Half(padded)), high = UpperHalf(Half(padded + 8));
  std::memcpy(padded, &low, sizeof low);
  std::memcpy(padded + 8, &high, sizeof high);
  return Find(padded, word.size()).kinds;
}

SjisString SpaceBeforeKeywords(std::string_view text) {
  return SpaceBeforeKeywords(text, KeyWordSet());
}

SjisString SpaceBeforeKeywords(std::string_view text, const KeyWordSet& keyWords) {
  return SpaceBeforeKeywords(text, keyWords, false);
}

SjisString SpaceBeforeKeywords(std::string_view text, const KeyWordSet& keyWords,
                               bool upperReserved) {
  // The output is written through a pointer into room made ahead, grown when a text of many
  // short keywords fills it: a few appends for every keyword cost more than the rest of the walk.
  SjisString out(text.size() + text.size() / 8 + 16, '\0');
  size_t put = 0;
  const auto room = [&](size_t bytes) QB_INLINE_CALLBACK {
    if (put + bytes > out.size()) out.resize(std::max(2 * out.size(), put + bytes));
    return out.data() + put;
  };
  // A word runs between the bytes that end one (a quoted run inside it is its own); a space in
  // front of a word goes anywhere among the spaces before it to the same effect, so it goes just
  // before the word. The output is the input with spaces put in and words upper-cased, so
  // text[copied, i) goes out in one piece where nothing changes.
  size_t copied = 0;
  size_t word = 0;  // where the word being read began
  const auto endWord = [&](size_t end) QB_INLINE_CALLBACK {
    if (end == word) return;
    const uint8_t kinds = keyWords.KindsOf(std::string_view(text.data() + word, end - word));
    if (kinds == 0) return;
    const bool upper = upperReserved && (kinds & KeyWordSet::kReserved) != 0;
    const size_t same = word - copied, keyword = upper ? end - word : 0;
    char* at = room(same + 1 + keyword);
    if (same > 0) std::memcpy(at, text.data() + copied, same);
    at += same;
    if ((kinds & KeyWordSet::kKeyWord) != 0) *at++ = ' ';
    for (size_t k = 0; k < keyword; ++k) at[k] = AsciiUpper(text[word + k]);
    put = static_cast<size_t>(at + keyword - out.data());
    copied = word + keyword;
  };
  ForEachInSet<WordStops>(text, 0, [&](size_t i) QB_INLINE_CALLBACK -> size_t {
    const char c = text[i];
    if (c == '\'' || c == '"') {
      const size_t close = text.find(c, i + 1);
      return close == std::string_view::npos ? text.size() : close + 1;
    }
    endWord(i);
    // Indentation makes long runs of spaces: passed in one loop.
    size_t next = i + 1;
    if (c == ' ') {
      while (next < text.size() && text[next] == ' ') ++next;
    }
    word = next;
    return next;
  });
  endWord(text.size());
  const size_t rest = text.size() - copied;
  if (rest > 0) std::memcpy(room(rest), text.data() + copied, rest);
  out.resize(put + rest);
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
