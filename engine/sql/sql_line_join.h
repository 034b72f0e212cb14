// The formatter's first steps: the input's lines joined into one, comments set aside.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "engine/sql/worker_pool.h"
#include "text/sjis.h"

namespace qb {

struct JoinedSql {
  SjisString text;                   // one line; comments as stand-ins (sql_comment_runs.h)
  std::vector<SjisString> comments;  // their bytes, in order
};

// CR LF, a lone LF and a lone CR each end a line. A line other than the last that does not end in
// a space gets `blank`, or, when that is empty, a space that separates it from the next line
// (none when that line begins with a space, so that the count of leading spaces stays the
// input's). The last line that does not end in a space gets `blank` and one space more. A line
// end inside a quoted run or a block comment stays, as CR LF. Outside those, TAB, VT and FF
// become spaces. A line comment (up to the last byte of its line that is not blank) keeps its
// line end as kCommentBreakText behind it; one that begins its line gets kCommentBreakText in
// front as well.
JoinedSql JoinSqlLines(std::string_view text, std::string_view blank);

// JoinSqlLines with the text cut at line starts into about `parts` parts of equal size, joined
// side by side on the pool's threads (on the calling one without a pool): the same result on any
// number of parts.
JoinedSql JoinSqlLines(std::string_view text, std::string_view blank, size_t parts,
                       WorkerPool* pool = nullptr);

// The same with the parts beginning at `starts`: 0 first, then line starts of the text in
// ascending order, each below its size.
JoinedSql JoinSqlLinesFrom(std::string_view text, std::string_view blank,
                           std::span<const size_t> starts, WorkerPool* pool = nullptr);

}  // namespace qb
