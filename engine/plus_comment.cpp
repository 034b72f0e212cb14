#include "engine/plus_comment.h"

#include "engine/text_lines.h"
#include "settings/typ_ini.h"

namespace qb {

SjisString PlusComment(std::string_view text) {
  const SjisString& mark = Ini.Comment;  // not trimmed: a mark with a space is meant that way
  SplitLines(text);
  for (auto& line : TextLines) {
    if (Ini.CommentBefore) line.insert(0, mark);
    if (Ini.CommentAfter) line.append(mark);
  }
  return LinesToText();
}

}  // namespace qb
