#include "engine/sql/sql_runs.h"

#include "text/byte_scan.h"

namespace qb {

namespace {

// The bytes that may open a run: the text loop below is the hot loop of every SQL line operation.
using RunOpeners = ByteSet<0, '\'', '"', '-', '/'>;

SqlSpan BlockFrom(std::string_view line, size_t from, SqlRunState& state) {
  const size_t close = line.find("*/", from);
  state.inBlock = close == std::string_view::npos;
  return {state.inBlock ? line.size() : close + 2, SqlSpanKind::kBlockComment};
}

SqlSpan QuotedFrom(std::string_view line, size_t from, SqlRunState& state) {
  const size_t close = line.find(state.quote, from);
  if (close == std::string_view::npos) return {line.size(), SqlSpanKind::kQuoted};
  state.quote = 0;
  return {close + 1, SqlSpanKind::kQuoted};
}

}  // namespace

SqlSpan NextSqlSpan(std::string_view line, size_t i, SqlRunState& state) {
  if (state.inBlock) return BlockFrom(line, i, state);
  if (state.quote != 0) return QuotedFrom(line, i, state);
  const char c = line[i];
  const char next = i + 1 < line.size() ? line[i + 1] : '\0';
  if (c == '-' && next == '-') return {line.size(), SqlSpanKind::kLineComment};
  if (c == '/' && next == '*') return BlockFrom(line, i + 2, state);
  if (c == '\'' || c == '"') {
    state.quote = c;
    return QuotedFrom(line, i + 1, state);
  }
  // Text up to the next byte that may open a run.
  return {FindInSet<RunOpeners>(line, i + 1), SqlSpanKind::kText};
}

}  // namespace qb
