// An SQL tokenizer of the tests' own, written apart from the formatter and sharing nothing with
// it, to tell whether a text still says the same SQL: the tokens of a text with blanks dropped,
// words compared without letter case, quoted strings and identifiers exactly, comments by their
// text with blank runs as one space.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace qb::test {

struct SqlToken {
  enum Kind { kWord, kQuoted, kLineComment, kBlockComment, kSymbol } kind;
  std::string text;  // words upper-cased; comments without their delimiters, blanks as one space
  size_t line = 0;   // the line (from 0) on which the token begins
  size_t endLine = 0;

  bool IsComment() const { return kind == kLineComment || kind == kBlockComment; }
};

// What a line end inside a quoted run compares as.
enum class QuotedLineEnd {
  kLf,                 // LF, whatever it was
  kNothing,            // nothing: program code joins its strings without line breaks
  kSpaceUnlessSpaced,  // a space, unless the line ends in one (code whose lines end in one)
};

struct SqlTokenOptions {
  QuotedLineEnd quotedLineEnd = QuotedLineEnd::kLf;
};

namespace sql_tokens_detail {

inline bool IsSpace(unsigned char c) {
  return c <= 0x20;
}

inline bool IsLead(unsigned char c) {
  return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

inline bool IsTrail(unsigned char c) {
  return (c >= 0x40 && c <= 0x7E) || (c >= 0x80 && c <= 0xFC);
}

inline bool IsWordByte(unsigned char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' ||
         c == '$' || c == '#' || c == '@' || c >= 0x80;
}

// Blank runs as one space, none at either end.
inline std::string Squeezed(std::string_view s) {
  std::string out;
  bool gap = false;
  for (char ch : s) {
    if (IsSpace(static_cast<unsigned char>(ch))) {
      gap = !out.empty();
      continue;
    }
    if (gap) out.push_back(' ');
    gap = false;
    out.push_back(ch);
  }
  return out;
}

}  // namespace sql_tokens_detail

// Quotes ' and " open runs that end at the next byte equal to the opening one; "--" comments to
// the end of the line, "/*" to the next "*/"; both unclosed runs end with the text.
inline std::vector<SqlToken> SqlTokens(std::string_view s, SqlTokenOptions options = {}) {
  using namespace sql_tokens_detail;
  std::vector<SqlToken> tokens;
  size_t line = 0;
  // Counts the line ends in s[from, to): CR LF, lone CR and lone LF.
  auto countLines = [&](size_t from, size_t to) {
    for (size_t k = from; k < to; ++k) {
      if (s[k] == '\n' || (s[k] == '\r' && (k + 1 >= s.size() || s[k + 1] != '\n'))) ++line;
    }
  };
  size_t i = 0;
  while (i < s.size()) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if (IsSpace(c)) {
      countLines(i, i + 1);
      ++i;
      continue;
    }
    SqlToken token{SqlToken::kSymbol, "", line, line};
    size_t end = i + 1;
    if (c == '\'' || c == '"') {
      const size_t close = s.find(static_cast<char>(c), i + 1);
      end = close == std::string_view::npos ? s.size() : close + 1;
      token.kind = SqlToken::kQuoted;
      std::string_view body = s.substr(i, end - i);
      if (close == std::string_view::npos) {
        // An unclosed run takes the blanks that end the text: they are no part of its meaning.
        while (body.size() > 1 && IsSpace(static_cast<unsigned char>(body.back()))) {
          body.remove_suffix(1);
        }
      }
      bool lineEmpty = false;  // no byte since the last line end
      for (size_t k = 0; k < body.size(); ++k) {
        const char b = body[k];
        if (b != '\r' && b != '\n') {
          token.text.push_back(b);
          lineEmpty = false;
          continue;
        }
        if (b == '\r' && k + 1 < body.size() && body[k + 1] == '\n') ++k;
        if (options.quotedLineEnd == QuotedLineEnd::kLf) token.text.push_back('\n');
        if (options.quotedLineEnd == QuotedLineEnd::kSpaceUnlessSpaced &&
            (lineEmpty || token.text.back() != ' ')) {
          token.text.push_back(' ');
        }
        lineEmpty = true;
      }
    } else if (c == '-' && i + 1 < s.size() && s[i + 1] == '-') {
      end = s.find_first_of("\r\n", i);
      if (end == std::string_view::npos) end = s.size();
      token.kind = SqlToken::kLineComment;
      token.text = Squeezed(s.substr(i + 2, end - i - 2));
    } else if (c == '/' && i + 1 < s.size() && s[i + 1] == '*') {
      const size_t close = s.find("*/", i + 2);
      end = close == std::string_view::npos ? s.size() : close + 2;
      token.kind = SqlToken::kBlockComment;
      token.text =
          Squeezed(s.substr(i + 2, (close == std::string_view::npos ? s.size() : close) - (i + 2)));
    } else if (IsWordByte(c)) {
      end = i;
      while (end < s.size() && IsWordByte(static_cast<unsigned char>(s[end]))) {
        const unsigned char b = static_cast<unsigned char>(s[end]);
        if (IsLead(b) && end + 1 < s.size() && IsTrail(static_cast<unsigned char>(s[end + 1]))) {
          token.text.append(s.substr(end, 2));  // a double-byte character keeps its case
          end += 2;
          continue;
        }
        token.text.push_back(b >= 'a' && b <= 'z' ? static_cast<char>(b - 0x20)
                                                  : static_cast<char>(b));
        ++end;
      }
    } else {
      // Operators of two bytes are one token, so that a space put between them shows.
      static constexpr std::string_view kPairs[] = {"<=", ">=", "<>", "!=", "||",
                                                    "::", ":=", "=>", "->", "**"};
      const std::string_view two = s.substr(i, 2);
      for (std::string_view pair : kPairs) {
        if (two == pair) end = i + 2;
      }
      token.text.assign(s.substr(i, end - i));
    }
    countLines(i, end);
    token.endLine = line;
    tokens.push_back(std::move(token));
    i = end;
  }
  return tokens;
}

// Two tokens say the same; a line comment and a block comment with the same text do too, since
// program code carries a line comment as a block comment.
inline bool SameToken(const SqlToken& a, const SqlToken& b) {
  if (a.IsComment() && b.IsComment()) return a.text == b.text;
  return a.kind == b.kind && a.text == b.text;
}

// Where the two sequences first differ (their common length when one is a prefix of the other),
// or npos when they are the same. `mayDropLastSemicolon`: the last ";" outside comments of
// `before` may be missing from `after`.
inline size_t FirstDifference(const std::vector<SqlToken>& before,
                              const std::vector<SqlToken>& after, bool mayDropLastSemicolon) {
  auto compare = [&](const std::vector<SqlToken>& want) -> size_t {
    for (size_t k = 0; k < want.size() || k < after.size(); ++k) {
      if (k >= want.size() || k >= after.size() || !SameToken(want[k], after[k])) return k;
    }
    return std::string::npos;
  };
  const size_t first = compare(before);
  if (first == std::string::npos || !mayDropLastSemicolon) return first;
  std::vector<SqlToken> without = before;
  for (size_t k = without.size(); k-- > 0;) {
    if (without[k].IsComment()) continue;
    if (without[k].kind == SqlToken::kSymbol && without[k].text == ";") {
      without.erase(without.begin() + static_cast<std::ptrdiff_t>(k));
      return compare(without);
    }
    break;
  }
  return first;
}

// Whether every token behind a line comment begins on a later line than the comment.
inline bool LineCommentsEndTheirLines(const std::vector<SqlToken>& tokens) {
  for (size_t k = 0; k + 1 < tokens.size(); ++k) {
    if (tokens[k].kind == SqlToken::kLineComment && tokens[k + 1].line <= tokens[k].line) {
      return false;
    }
  }
  return true;
}

}  // namespace qb::test
