// A joined script cut into statements, and the final ";" that the layout may drop.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "text/sjis.h"

namespace qb {

// The joined text (sql_line_join.h) cut behind every ";" outside quoted runs, comments and
// parentheses (counted from the start; a ")" without its "(" counts for nothing), or behind a
// line comment and its line break that follow such a ";" on its line. A last part of blanks and
// comments only stays with the statement before it. The parts cover the text in order; the
// empty text gives none.
std::vector<std::string_view> SplitSqlStatements(std::string_view text);

// The text without its last ";" outside quoted runs and comments when only blanks and comments
// follow it; the blanks behind it go too when nothing else does. A quoted run left open at the
// end keeps a ";" of its own.
SjisString DropLastSemicolon(std::string_view text);

// The statements cut into at most `runs` (at least one) runs that follow each other, none empty,
// each of about the same number of bytes.
std::vector<std::span<const std::string_view>> StatementRuns(
    std::span<const std::string_view> statements, size_t runs);

}  // namespace qb
