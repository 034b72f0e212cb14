// Parenthesis groups that the formatter spreads over lines are replaced by markers before the
// text is cut.
#pragma once

#include <string_view>

#include "text/sjis.h"

namespace qb {

// The text begins with "(": that byte becomes open and its matching ")" (quoted runs skipped)
// becomes close. Without a matching ")", or without the leading "(", the text is unchanged.
SjisString WrapParen(std::string_view text, std::string_view open, std::string_view close);

}  // namespace qb
