#include "engine/sql/sql_statements.h"

#include "engine/sql/sql_comment_runs.h"
#include "text/byte_scan.h"

namespace qb {

namespace {

// Offset behind the quoted run (or comment stand-in) that opens at `at`.
size_t RunEnd(std::string_view text, size_t at) {
  const size_t close = text.find(text[at], at + 1);
  return close == std::string_view::npos ? text.size() : close + 1;
}

bool IsQuote(char c) {
  return c == '\'' || c == '"';
}

// Behind a statement's ";" at `from`: past a line comment (and its line break) that follows on
// the same line, with only spaces and block comments between; else `from`.
size_t PastTrailingLineComment(std::string_view text, size_t from) {
  size_t i = from;
  for (;;) {
    while (i < text.size() && text[i] == ' ') ++i;
    const size_t length = PlaceholderAt(text, i);
    if (length == 0) return from;
    if (IsLinePlaceholder(text, i)) {
      i += length;
      while (i < text.size() && text[i] == ' ') ++i;
      if (i < text.size() && text[i] == kCommentBreak) i += kCommentBreakText.size();
      return i < text.size() ? i : text.size();
    }
    i += length;
  }
}

// The bytes the statement split looks at; it passes over the others in blocks.
using SplitBytes = ByteSet<0, '\'', '"', '(', ')', ';'>;

bool BlanksAndCommentsOnly(std::string_view text) {
  return TrimTrailingComments(text).empty();
}

}  // namespace

std::vector<std::string_view> SplitSqlStatements(std::string_view text) {
  std::vector<std::string_view> parts;
  size_t start = 0, depth = 0;
  ForEachInSet<SplitBytes>(text, 0, [&](size_t i) QB_INLINE_CALLBACK -> size_t {
    const char c = text[i];
    if (IsQuote(c)) return RunEnd(text, i);
    if (c == '(') ++depth;
    if (c == ')' && depth > 0) --depth;
    if (c != ';' || depth != 0) return i + 1;
    const size_t end = PastTrailingLineComment(text, i + 1);
    parts.push_back(text.substr(start, end - start));
    start = end;
    return end;
  });
  if (start < text.size()) {
    const std::string_view rest = text.substr(start);
    if (!parts.empty() && BlanksAndCommentsOnly(rest)) {
      parts.back() = text.substr(parts.back().data() - text.data());
    } else {
      parts.push_back(rest);
    }
  }
  return parts;
}

SjisString DropLastSemicolon(std::string_view text) {
  size_t semicolon = std::string_view::npos;
  bool otherAfter = false;  // a byte other than blanks and comments behind it
  bool commentAfter = false;
  for (size_t i = 0; i < text.size();) {
    if (const size_t length = text[i] == '\'' ? PlaceholderAt(text, i) : 0; length > 0) {
      commentAfter = true;
      i += length;
      continue;
    }
    if (IsQuote(text[i])) {
      // A ";" inside a quoted run, even one left open at the end, is the string's own.
      otherAfter = true;
      i = RunEnd(text, i);
      continue;
    }
    const char c = text[i++];
    if (c == ';') {
      semicolon = i - 1;
      otherAfter = commentAfter = false;
    } else if (!IsBlank(static_cast<unsigned char>(c))) {
      otherAfter = true;
    }
  }
  if (semicolon == std::string_view::npos || otherAfter) return SjisString(text);
  SjisString out(text.substr(0, semicolon));
  if (commentAfter) out.append(text.substr(semicolon + 1));
  return out;
}

std::vector<std::span<const std::string_view>> StatementRuns(
    std::span<const std::string_view> statements, size_t runs) {
  size_t total = 0;
  for (std::string_view statement : statements) total += statement.size();
  std::vector<std::span<const std::string_view>> out;
  size_t begin = 0, done = 0;
  for (size_t i = 0; i < statements.size(); ++i) {
    done += statements[i].size();
    // A run ends behind the statement that reaches its share of the bytes.
    if (out.size() + 1 < runs && done * runs >= total * (out.size() + 1)) {
      out.push_back(statements.subspan(begin, i + 1 - begin));
      begin = i + 1;
    }
  }
  if (begin < statements.size()) out.push_back(statements.subspan(begin));
  return out;
}

}  // namespace qb
