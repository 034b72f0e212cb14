// Comments inside the formatter. While the text is laid out, every comment stands as a quoted
// run of the same length (at least three bytes), so that each step skips it as it skips quotes
// and measures it as it is; its bytes are put back at the end. The run's inner bytes tell it
// from a real quoted run: all CR for a line comment, all LF for a block comment. A real quoted
// run never holds a lone CR or LF, since every line end inside one has become CR LF.
#pragma once

#include <string_view>
#include <vector>

#include "text/sjis.h"

namespace qb {

enum class CommentKind { kLine, kBlock };

// The stand-in for a comment of `length` bytes.
SjisString CommentPlaceholder(CommentKind kind, size_t length);

// Byte length of the stand-in that starts at `at`, or 0 when none does.
size_t PlaceholderAt(std::string_view text, size_t at);

// Whether the stand-in at `at` (PlaceholderAt > 0) is a line comment's.
bool IsLinePlaceholder(std::string_view text, size_t at);

// The text without the blanks and stand-ins at its end.
std::string_view TrimTrailingComments(std::string_view text);

// Whether the text holds nothing but blanks and at least one stand-in.
bool OnlyComments(std::string_view text);

// The text with every stand-in, in order, replaced by the next of `comments`.
SjisString RestoreComments(std::string_view text, const std::vector<SjisString>& comments);

// Inside the formatter a line comment's line end is this byte followed by a space (a forced line
// break that cuts the text at any parenthesis depth). Outside quoted runs and comments no line
// end is left once the lines are joined, so it is never the input's own.
inline constexpr char kCommentBreak = '\n';
inline constexpr std::string_view kCommentBreakText = "\n ";

}  // namespace qb
