// Text inside the string literals of program code, written and read by an escape style.
#pragma once

#include <string_view>

#include "settings/code_profile.h"
#include "text/sjis.h"
#include "text/text_sink.h"

namespace qb {

// The text as it stands between two delimiters k in code of that style. A character is a lead
// byte with a valid trail byte, or any single byte, so a trail byte "\" is never escaped. A
// delimiter of more than one byte reads back only where the text does not end in a part of it.
SjisString EscapeLiteral(std::string_view text, std::string_view k, EscapeStyle style);

// The same appended to out.
void AppendEscapedLiteral(std::string_view text, std::string_view k, EscapeStyle style,
                          TextSink& out);

// The literals of a line of code: the text of every literal delimited by k, in order, joined,
// with the style's escapes undone ("\" followed by anything but k or "\" stays as written). A
// literal that the line does not close runs to its end. found tells whether the line has one.
SjisString ReadLiterals(std::string_view line, std::string_view k, EscapeStyle style, bool& found);
// The same appended to out; returns found.
bool AppendLiterals(std::string_view line, std::string_view k, EscapeStyle style, SjisString& out);

}  // namespace qb
