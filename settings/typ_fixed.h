// One fixed-phrase item; the phrase list is a vector of them in pre-order with levels.
#pragma once

#include <cstdint>
#include <vector>

#include "text/sjis.h"

namespace qb {

struct TypFixed {
  SjisString Title;          // menu caption; exactly "-" makes a separator line
  SjisString Data;           // the phrase with its macros; lines separated by CR LF
  int32_t Level = 0;         // depth: 0 at the top of the phrase menu
  bool HasChildren = false;  // the item opens a submenu

  bool operator==(const TypFixed&) const = default;
};

}  // namespace qb
