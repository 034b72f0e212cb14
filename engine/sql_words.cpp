#include "engine/sql_words.h"

#include <algorithm>
#include <vector>

#include "engine/reserved_words.h"
#include "engine/sql_keywords.h"

namespace qb {

size_t WordLength(std::string_view text, size_t offset) {
  size_t i = offset;
  while (i < text.size() && text[i] == ' ') ++i;
  while (i < text.size()) {
    char c = text[i];
    if (c == '\'' || c == '"') {
      // A quoted run: nothing in it ends the word.
      size_t close = text.find(c, i + 1);
      i = close == std::string_view::npos ? text.size() : close + 1;
    } else if (c == ' ' || c == ',' || c == '(' || c == ')') {
      break;
    } else {
      ++i;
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

// The trimmed word upper-cased into buffer, when it is short enough to be any word of a list
// whose longest word has maxLength bytes.
bool UpperTrimmed(std::string_view word, size_t maxLength, SjisString& buffer) {
  std::string_view core = TrimView(word);
  if (core.empty() || core.size() > maxLength) return false;
  buffer.assign(core);
  for (char& c : buffer) c = AsciiUpper(c);
  return true;
}

}  // namespace

SjisString SpaceBeforeKeywords(std::string_view text) {
  std::vector<std::string_view> keyWords;
  size_t longest = 0;
  for (const auto& entry : SqlKeywords) {
    if (entry.KeyWord.empty()) continue;
    keyWords.push_back(entry.KeyWord);
    longest = std::max(longest, entry.KeyWord.size());
  }
  SjisString out;
  out.reserve(text.size() + text.size() / 8 + 1);
  SjisString upper;
  // i walks the input; a space put in front of a word moves the walk onto the word's stop byte
  // instead of past it, as the positions of the grown text say.
  size_t i = 0;
  while (i < text.size()) {
    size_t length = WordLength(text, i);
    std::string_view word = text.substr(i, length);
    bool isKeyword = false;
    if (UpperTrimmed(word, longest, upper)) {
      for (std::string_view k : keyWords) isKeyword = isKeyword || k == upper;
    }
    if (isKeyword) {
      out.push_back(' ');
      out.append(word);
      i += length;
    } else {
      out.append(word);
      if (i + length < text.size()) out.push_back(text[i + length]);
      i += length + 1;
    }
  }
  return out;
}

SjisString UpperReservedWords(std::string_view text) {
  size_t longest = 0;
  for (std::string_view w : ReservedWords) longest = std::max(longest, w.size());
  SjisString out(text);
  SjisString upper;
  for (size_t i = 0; i < out.size();) {
    size_t length = WordLength(out, i);
    if (UpperTrimmed(std::string_view(out).substr(i, length), longest, upper) &&
        IsReservedWord(upper)) {
      for (size_t k = i; k < i + length; ++k) out[k] = AsciiUpper(out[k]);
    }
    i += length + 1;
  }
  return out;
}

}  // namespace qb
