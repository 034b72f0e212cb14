// The engine's working line array.
#pragma once

#include <string_view>
#include <vector>

#include "engine/sjis.h"

namespace qb {

// Filled by SplitLines at the start of every line-based routine; meaningful only during one.
extern std::vector<SjisString> TextLines;

// Drops every LF and splits at CR into TextLines; the empty text gives no lines.
void SplitLines(std::string_view text);

// The same split into a list of the caller's own (TextLines untouched).
std::vector<SjisString> SplitLinesInto(std::string_view text);

// Every line of TextLines followed by CR LF.
SjisString LinesToText();

}  // namespace qb
