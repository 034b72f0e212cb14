// SQL read run by run, line by line: quoted runs and comments, whose state goes on from one
// line to the next.
#pragma once

#include <string_view>

namespace qb {

struct SqlRunState {
  char quote = 0;        // the quote of the quoted run that is open, or 0
  bool inBlock = false;  // inside a block comment
};

enum class SqlSpanKind { kText, kQuoted, kLineComment, kBlockComment };

struct SqlSpan {
  size_t end;  // offset behind the span in the line
  SqlSpanKind kind;
};

// What starts at line[i] in the given state: text up to a byte that may open a run, or as much
// of a quoted run or
// a comment as the line holds ("--" runs to the end of the line, "/*" to the next "*/", a quote
// to the next equal byte). The state is updated for what follows.
SqlSpan NextSqlSpan(std::string_view line, size_t i, SqlRunState& state);

}  // namespace qb
