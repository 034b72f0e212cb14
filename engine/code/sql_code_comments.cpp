#include "engine/code/sql_code_comments.h"

#include "engine/sql/sql_runs.h"
#include "text/text_helpers.h"

namespace qb {

std::string_view CarryCommentsInLine(std::string_view line, SqlRunState& state,
                                     SjisString& scratch) {
  std::string_view out = line;
  size_t i = 0;
  while (i < line.size()) {
    const SqlSpan span = NextSqlSpan(line, i, state);
    if (span.kind == SqlSpanKind::kLineComment) {
      // The blanks that end the line stay behind the comment.
      const std::string_view comment = line.substr(i + 2);
      const std::string_view text = TrimRightView(comment);
      scratch.assign(line.substr(0, i)).append("/*");
      scratch.append(ReplaceAll(text, "*/", "* /", false)).append("*/");
      scratch.append(comment.substr(text.size()));
      out = scratch;
      break;
    }
    i = span.end;
  }
  if (state.inBlock && (out.empty() || out.back() != ' ')) {
    if (out.data() != scratch.data()) scratch.assign(out);
    scratch.push_back(' ');
    out = scratch;
  }
  return out;
}

void CarryCommentsInCode(std::vector<SjisString>& lines) {
  SqlRunState state;
  SjisString scratch;
  for (SjisString& line : lines) {
    const std::string_view carried = CarryCommentsInLine(line, state, scratch);
    if (carried.data() != line.data() || carried.size() != line.size()) line.assign(carried);
  }
}

}  // namespace qb
