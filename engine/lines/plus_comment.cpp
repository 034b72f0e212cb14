#include "engine/lines/plus_comment.h"

#include "settings/typ_ini.h"
#include "text/text_lines.h"

namespace qb {

void PlusComment(std::string_view text, const TypIni& ini, ResultBudget budget, TextSink& out) {
  const SjisString& mark = ini.Comment;  // not trimmed: a mark with a space is meant that way
  const size_t marks = (ini.CommentBefore ? 1 : 0) + (ini.CommentAfter ? 1 : 0);
  const LineCount count = CountLines(text);
  budget.Grow(count.bytes + count.lines * (marks * mark.size() + 2));  // a long mark, many lines
  out.reserve(count.bytes + count.lines * (marks * mark.size() + 2));
  ForEachLine(text, [&](std::string_view line) {
    if (ini.CommentBefore) out.append(mark);
    out.append(line);
    if (ini.CommentAfter) out.append(mark);
    out.append("\r\n");
  });
  out.Finish();
}

}  // namespace qb
