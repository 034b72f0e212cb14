// Operation 5: one comment mark taken away at the start and/or the end of every line.
#pragma once

#include <string_view>

#include "settings/typ_ini.h"
#include "text/sjis.h"
#include "text/text_sink.h"

namespace qb {

// Reads ini.Comment, ini.CommentBefore and ini.CommentAfter. The mark is compared
// byte for byte at the very start or end of the line; leading spaces are not skipped.
void MinusComment(std::string_view text, const TypIni& ini, TextSink& out);
inline SjisString MinusComment(std::string_view text, const TypIni& ini) {
  return CollectText([&](TextSink& out) { MinusComment(text, ini, out); });
}

}  // namespace qb
