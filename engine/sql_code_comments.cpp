#include "engine/sql_code_comments.h"

#include "engine/sql_runs.h"
#include "engine/text_helpers.h"

namespace qb {

void CarryCommentsInCode(std::vector<SjisString>& lines) {
  SqlRunState state;
  for (SjisString& line : lines) {
    size_t i = 0;
    while (i < line.size()) {
      const SqlSpan span = NextSqlSpan(line, i, state);
      if (span.kind == SqlSpanKind::kLineComment) {
        // The blanks that end the line stay behind the comment.
        const std::string_view comment = std::string_view(line).substr(i + 2);
        size_t end = comment.size();
        while (end > 0 && IsBlank(static_cast<unsigned char>(comment[end - 1]))) --end;
        const SjisString text = ReplaceAll(comment.substr(0, end), "*/", "* /", false);
        const SjisString blanks(comment.substr(end));
        line.resize(i);
        line.append("/*").append(text).append("*/").append(blanks);
        break;
      }
      i = span.end;
    }
    if (state.inBlock && (line.empty() || line.back() != ' ')) line.push_back(' ');
  }
}

}  // namespace qb
