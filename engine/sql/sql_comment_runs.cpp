#include "engine/sql/sql_comment_runs.h"

#include <algorithm>

#include "text/byte_scan.h"

namespace qb {

namespace {

char FillOf(CommentKind kind) {
  return kind == CommentKind::kLine ? '\r' : '\n';
}

}  // namespace

SjisString CommentPlaceholder(CommentKind kind, size_t length) {
  SjisString out(std::max<size_t>(length, 3), FillOf(kind));
  out.front() = '\'';
  out.back() = '\'';
  return out;
}

size_t PlaceholderAt(std::string_view text, size_t at) {
  if (at + 2 >= text.size() || text[at] != '\'') return 0;
  const char fill = text[at + 1];
  if (fill != '\r' && fill != '\n') return 0;
  size_t i = at + 1;
  while (i < text.size() && text[i] == fill) ++i;
  return i < text.size() && text[i] == '\'' ? i + 1 - at : 0;
}

bool IsLinePlaceholder(std::string_view text, size_t at) {
  return text[at + 1] == '\r';
}

std::string_view TrimTrailingComments(std::string_view text) {
  for (;;) {
    while (!text.empty() && IsBlank(static_cast<unsigned char>(text.back()))) {
      text.remove_suffix(1);
    }
    // A stand-in ends in a quote behind fill bytes; find where its fill begins.
    if (text.size() < 3 || text.back() != '\'') return text;
    const char fill = text[text.size() - 2];
    if (fill != '\r' && fill != '\n') return text;
    size_t i = text.size() - 2;
    while (i > 0 && text[i - 1] == fill) --i;
    if (i == 0 || text[i - 1] != '\'' || PlaceholderAt(text, i - 1) != text.size() - (i - 1)) {
      return text;
    }
    text = text.substr(0, i - 1);
  }
}

bool OnlyComments(std::string_view text) {
  return text.find('\'') != std::string_view::npos && TrimTrailingComments(text).empty();
}

namespace {

// Walks the text's quoted runs from its start: calls text(from, to) for each span of it that is
// no stand-in and standIn() for each stand-in, while standIn() returns true.
template <typename Text, typename StandIn>
void ForEachStandIn(std::string_view text, Text&& other, StandIn&& standIn) {
  size_t i = 0;
  while (i < text.size()) {
    const size_t q = FindInSet<ByteSet<0, '\'', '"'>>(text, i);
    if (q == text.size()) break;
    const size_t length = text[q] == '\'' ? PlaceholderAt(text, q) : 0;
    if (length > 0) {
      other(i, q);
      if (!standIn()) {
        i = q;
        break;
      }
      i = q + length;
      continue;
    }
    const size_t close = text.find(text[q], q + 1);
    const size_t end = close == std::string_view::npos ? text.size() : close + 1;
    other(i, end);
    i = end;
  }
  other(std::min(i, text.size()), text.size());
}

}  // namespace

size_t AppendRestored(std::string_view text, std::span<const SjisString> comments,
                      SjisString& out) {
  size_t next = 0;
  ForEachStandIn(
      text, [&](size_t from, size_t to) { out.append(text.substr(from, to - from)); },
      [&] {
        if (next == comments.size()) return false;
        out.append(comments[next++]);
        return true;
      });
  return next;
}

SjisString RestoreComments(std::string_view text, const std::vector<SjisString>& comments) {
  if (comments.empty()) return SjisString(text);
  SjisString out;
  size_t total = text.size();
  for (const auto& c : comments) total += c.size();
  out.reserve(total);
  AppendRestored(text, comments, out);
  return out;
}

size_t CountStandIns(std::string_view text) {
  size_t count = 0;
  ForEachStandIn(
      text, [](size_t, size_t) {},
      [&] {
        ++count;
        return true;
      });
  return count;
}

}  // namespace qb
