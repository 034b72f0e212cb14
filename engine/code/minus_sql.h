// Operation 1: the SQL taken back out of string-building statements.
#pragma once

#include <string_view>

#include "settings/typ_ini.h"
#include "text/sjis.h"
#include "text/text_sink.h"

namespace qb {

// With an escape style (ini.Escape), every line is read as code: see LiteralTextOfLines. With
// EscapeStyle::None, every line that holds the delimiter ini.Kugiri becomes the text between its
// first and its last delimiter (or everything behind a lone one); other lines stay. An empty
// delimiter gives the empty text.
void MinusSQL(std::string_view text, const TypIni& ini, TextSink& out);
inline SjisString MinusSQL(std::string_view text, const TypIni& ini) {
  return CollectText([&](TextSink& out) { MinusSQL(text, ini, out); });
}

}  // namespace qb
