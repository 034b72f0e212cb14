#include "engine/minus_comment.h"

#include "engine/sjis.h"
#include "engine/text_lines.h"
#include "settings/typ_ini.h"

namespace qb {

SjisString MinusComment(std::string_view text) {
  const std::string_view mark = Ini.Comment;
  SplitLines(text);
  if (!mark.empty()) {
    for (auto& line : TextLines) {
      // Byte comparisons at a fixed place, as the mark was added there; the place must be where
      // a character starts, or a trail byte equal to the mark would lose its lead byte.
      if (Ini.CommentBefore && std::string_view(line).starts_with(mark)) line.erase(0, mark.size());
      if (Ini.CommentAfter && std::string_view(line).ends_with(mark) &&
          StartsCharacter(line, line.size() - mark.size())) {
        line.erase(line.size() - mark.size());
      }
    }
  }
  return LinesToText();
}

}  // namespace qb
