// Operation 5: one comment mark taken away at the start and/or the end of every line.
#pragma once

#include <string_view>

#include "settings/typ_ini.h"
#include "text/sjis.h"

namespace qb {

// Reads ini.Comment, ini.CommentBefore and ini.CommentAfter. The mark is compared
// byte for byte at the very start or end of the line; leading spaces are not skipped.
SjisString MinusComment(std::string_view text, const TypIni& ini);

}  // namespace qb
