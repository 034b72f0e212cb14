#include "engine/lines/minus_comment.h"

#include "settings/typ_ini.h"
#include "text/sjis.h"
#include "text/text_lines.h"

namespace qb {

void MinusComment(std::string_view text, const TypIni& ini, TextSink& out) {
  const std::string_view mark = ini.Comment;
  if (!out.Streams()) {
    const LineCount count = CountLines(text);
    out.reserve(count.bytes + 2 * count.lines);
  }
  ForEachLine(text, [&](std::string_view line) {
    // Byte comparisons at a fixed place, as the mark was added there; the place must be where
    // a character starts, or a trail byte equal to the mark would lose its lead byte.
    if (!mark.empty() && ini.CommentBefore && line.starts_with(mark))
      line.remove_prefix(mark.size());
    if (!mark.empty() && ini.CommentAfter && line.ends_with(mark) &&
        StartsCharacter(line, line.size() - mark.size())) {
      line.remove_suffix(mark.size());
    }
    out.append(line).append("\r\n");
  });
  out.Finish();
}

}  // namespace qb
