#include "engine/plus_comment.h"

#include "engine/text_lines.h"
#include "settings/typ_ini.h"

namespace qb {

SjisString PlusComment(std::string_view text, ResultBudget budget) {
  const SjisString& mark = Ini.Comment;  // not trimmed: a mark with a space is meant that way
  SplitLines(text);
  const size_t marks = (Ini.CommentBefore ? 1 : 0) + (Ini.CommentAfter ? 1 : 0);
  for (auto& line : TextLines) {
    budget.Grow(line.size() + marks * mark.size() + 2);  // a long mark on many lines
    if (Ini.CommentBefore) line.insert(0, mark);
    if (Ini.CommentAfter) line.append(mark);
  }
  return LinesToText();
}

}  // namespace qb
