// The clipboard texts an operation works with: the last text read and the undo copy.
#pragma once

#include "text/sjis.h"

namespace qb {

struct TypData {
  SjisString ClipText;   // the last clipboard read; at the end of an operation, its result
  SjisString UndoText;   // what was on the clipboard when the last operation started
  bool HasUndo = false;  // an operation has read the clipboard: UndoText holds its text
};

}  // namespace qb
