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
        const SjisString text =
            ReplaceAll(std::string_view(line).substr(i + 2), "*/", "* /", false);
        line.resize(i);
        line.append("/*").append(text).append("*/");
        break;
      }
      i = span.end;
    }
    if (state.inBlock && (line.empty() || line.back() != ' ')) line.push_back(' ');
  }
}

}  // namespace qb
