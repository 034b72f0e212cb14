// Operation 5: one comment mark taken away at the start and/or the end of every line.
#pragma once

#include <string_view>

#include "engine/sjis.h"

namespace qb {

// Reads Ini.Comment, Ini.CommentBefore and Ini.CommentAfter as they are now. The mark is compared
// byte for byte at the very start or end of the line; leading spaces are not skipped.
SjisString MinusComment(std::string_view text);

}  // namespace qb
