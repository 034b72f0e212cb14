// Marks at the head of INSERT INTO, TRANSFORM and CREATE TABLE statements, set once on the whole
// text before it is cut.
#pragma once

#include <string_view>

#include "engine/sjis.h"

namespace qb {

// "INSERT INTO name (cols)": the column list marked with "$ILE1$"/"$IRE1$"; "INSERT INTO name
// SELECT": a forced line break in front of SELECT.
SjisString MarkInsertInto(std::string_view text);

// "TRANSFORM ... SELECT": a forced line break in front of the first " SELECT ".
SjisString MarkTransform(std::string_view text);

// "CREATE TABLE name (cols)": the column list marked like that of INSERT INTO.
SjisString MarkCreateTable(std::string_view text);

}  // namespace qb
