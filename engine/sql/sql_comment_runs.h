// Comments inside the formatter. While the text is laid out, every comment stands as a quoted
// run of the same length (at least three bytes), so that each step skips it as it skips quotes
// and measures it as it is; its bytes are put back at the end. The run's inner bytes tell it
// from a real quoted run: all CR for a line comment, all LF for a block comment. A real quoted
// run never holds a lone CR or LF, since every line end inside one has become CR LF.
#pragma once

#include <span>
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

// RestoreComments appending to out, for a text that starts outside quoted runs; returns how many
// of `comments` it put in. A text cut where no quoted run is open restores, part by part with
// the comments that are left, to what the whole text restores to.
size_t AppendRestored(std::string_view text, std::span<const SjisString> comments, SjisString& out);

// How many stand-ins RestoreComments finds in the text.
size_t CountStandIns(std::string_view text);

// Inside the formatter a line comment's line end is this byte followed by a space (a forced line
// break that cuts the text at any parenthesis depth). Outside quoted runs and comments no line
// end is left once the lines are joined, so it is never the input's own.
inline constexpr char kCommentBreak = '\n';
inline constexpr std::string_view kCommentBreakText = "\n ";

}  // namespace qb
