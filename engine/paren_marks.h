// Parenthesis groups that the formatter spreads over lines are replaced by markers before the
// text is cut.
#pragma once

#include <string_view>

#include "engine/sjis.h"
#include "settings/typ_ini.h"

namespace qb {

// Spaces behind a sub-query's SELECT (or SELECT DISTINCT) that say it is laid out already and is
// to be spread when ini.AutoKaigyo is set.
inline constexpr size_t kAutoBreakBlanks = 4;

// The text begins with "(": that byte becomes open and its matching ")" (quoted runs skipped)
// becomes close. Without a matching ")", or without the leading "(", the text is unchanged.
SjisString WrapParen(std::string_view text, std::string_view open, std::string_view close);

// Marks a group at the start of the text (after blanks, which become spaces): a sub-query with
// "$LE1$"/"$RI1$" (under ini.AutoKaigyo only when it is laid out already), any other group with
// "$LE2$"/"$RI2$".
SjisString MarkLeadingParen(std::string_view text, const TypIni& ini);

}  // namespace qb
