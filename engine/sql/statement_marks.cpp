#include "engine/sql/statement_marks.h"

#include "engine/sql/paren_marks.h"
#include "engine/sql/sql_comment_runs.h"
#include "engine/sql/sql_keywords.h"
#include "engine/sql/sql_words.h"
#include "text/text_helpers.h"

namespace qb {

namespace {

size_t LeadingBlanks(std::string_view text, size_t from = 0) {
  size_t i = from;
  while (i < text.size() && IsBlank(static_cast<unsigned char>(text[i]))) ++i;
  return i;
}

// Offset of the statement's first byte that is neither a blank nor in a comment.
size_t HeadStart(std::string_view text) {
  size_t i = LeadingBlanks(text);
  while (const size_t length = PlaceholderAt(text, i)) i = LeadingBlanks(text, i + length);
  return i;
}

bool StartsWithUpper(std::string_view text, std::string_view head) {
  std::string_view rest = text.substr(HeadStart(text));
  if (rest.size() < head.size()) return false;
  for (size_t k = 0; k < head.size(); ++k) {
    if (AsciiUpper(rest[k]) != head[k]) return false;
  }
  return true;
}

// Offset of the rest behind "<head> <name> ": the head word, the blanks, the table name read as
// a word, and the blanks behind it.
size_t RestOffset(std::string_view text, std::string_view head) {
  size_t i = LeadingBlanks(text, HeadStart(text) + head.size());
  i += WordLength(text, i);
  return LeadingBlanks(text, i);
}

// Offset of the first " SELECT " that begins a character outside quoted runs (and so outside
// comments), or npos.
size_t SelectOutsideQuotes(std::string_view text) {
  constexpr std::string_view kSelect = " SELECT ";
  for (size_t i = 0; i < text.size();) {
    const char c = text[i];
    if (c == '\'' || c == '"') {
      const size_t close = text.find(c, i + 1);
      if (close == std::string_view::npos) break;
      i = close + 1;
    } else if (text.compare(i, kSelect.size(), kSelect) == 0) {
      return i;
    } else {
      i += IsLeadByte(static_cast<unsigned char>(c)) ? 2 : 1;
    }
  }
  return std::string_view::npos;
}

}  // namespace

SjisString MarkInsertInto(SjisString text) {
  constexpr std::string_view kHead = "INSERT INTO";
  if (!StartsWithUpper(text, kHead)) return text;
  size_t split = RestOffset(text, kHead);
  std::string_view rest = std::string_view(text).substr(split);
  SjisString out(text, 0, split);
  if (!rest.empty() && rest[0] == '(') {
    out.append(WrapParen(rest, kMarkIle1, kMarkIre1));
  } else if (rest.substr(0, 6) == "SELECT") {
    out.append(kMarkReturn).append(" ").append(rest);
  } else {
    out.append(rest);
  }
  return out;
}

SjisString MarkTransform(SjisString text) {
  if (!StartsWithUpper(text, "TRANSFORM")) return text;
  const size_t s = SelectOutsideQuotes(text);
  if (s == std::string_view::npos) return text;
  return text.insert(s, SjisString(kMarkReturn) + " ");
}

SjisString MarkCreateTable(SjisString text) {
  constexpr std::string_view kHead = "CREATE TABLE";
  if (!StartsWithUpper(text, kHead)) return text;
  size_t split = RestOffset(text, kHead);
  std::string_view rest = std::string_view(text).substr(split);
  if (rest.empty() || rest[0] != '(') return text;
  return text.substr(0, split) + WrapParen(rest, kMarkIle1, kMarkIre1);
}

}  // namespace qb
