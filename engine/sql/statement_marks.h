// Marks at the head of INSERT INTO, TRANSFORM and CREATE TABLE statements, set once on the whole
// text before it is cut.
#pragma once

#include "text/sjis.h"

namespace qb {

// "INSERT INTO name (cols)": the column list marked with "$ILE1$"/"$IRE1$"; "INSERT INTO name
// SELECT": a forced line break in front of SELECT.
SjisString MarkInsertInto(SjisString text);

// "TRANSFORM ... SELECT": a forced line break in front of the first " SELECT " outside quoted
// runs and comments.
SjisString MarkTransform(SjisString text);

// "CREATE TABLE name (cols)": the column list marked like that of INSERT INTO.
SjisString MarkCreateTable(SjisString text);

}  // namespace qb
