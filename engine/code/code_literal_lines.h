// Lines of string-building code read back as the SQL they build.
#pragma once

#include <string_view>
#include <vector>

#include "settings/code_profile.h"
#include "text/sjis.h"

namespace qb {

// Every line that holds a literal becomes the text of its literals (ReadLiterals). A line
// without one is dropped when it is plainly code: it names the variable (a whole word, as in
// "Dim StrSQL As String" or "sb.Append(x)"). Any other line stays as it is, so SQL copied with
// the code never loses a line.
std::vector<SjisString> LiteralTextOfLines(const std::vector<SjisString>& lines, std::string_view k,
                                           std::string_view variable, EscapeStyle style);

// The same for one line: false when it is dropped, else true with its text in text.
bool LiteralTextOfLine(std::string_view line, std::string_view k, std::string_view variable,
                       EscapeStyle style, SjisString& text);

// Whether the line holds the name as a whole word: no letter, digit, "_" or "$" on either side.
bool NamesVariable(std::string_view line, std::string_view name);

}  // namespace qb
