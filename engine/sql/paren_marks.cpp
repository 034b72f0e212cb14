#include "engine/sql/paren_marks.h"

#include <cstdint>

namespace qb {

SjisString WrapParen(std::string_view text, std::string_view open, std::string_view close) {
  if (text.empty() || text[0] != '(') return SjisString(text);
  int64_t count = 0;
  char quote = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (quote != 0) {
      if (c == quote) quote = 0;
      continue;
    }
    if (c == '\'' || c == '"') {
      quote = c;
    } else if (c == '(') {
      ++count;
    } else if (c == ')' && --count == 0) {
      SjisString out;
      out.reserve(text.size() + open.size() + close.size());
      out.append(open).append(text.substr(1, i - 1)).append(close).append(text.substr(i + 1));
      return out;
    }
  }
  return SjisString(text);
}

}  // namespace qb
