// Comments in SQL that program code builds: the code joins its strings without line breaks, so a
// line comment would swallow the rest of the statement when the code runs.
#pragma once

#include <string_view>
#include <vector>

#include "engine/sql/sql_runs.h"
#include "text/sjis.h"

namespace qb {

// In each line, a line comment "--text" becomes the block comment "/*text*/" ("*/" inside it
// becomes "* /"; the blanks that end the line stay behind it); a line whose end lies inside a block
// comment and does not end in a space gets one. Quoted runs and comments are followed from line to
// line.
void CarryCommentsInCode(std::vector<SjisString>& lines);

// The same for one line, in the state the lines before it left: the line itself when it changes
// not, or the changed line, built in scratch.
std::string_view CarryCommentsInLine(std::string_view line, SqlRunState& state,
                                     SjisString& scratch);

}  // namespace qb
