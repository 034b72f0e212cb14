// Operation 6: the lines joined with nothing between them.
#pragma once

#include <string_view>

#include "text/sjis.h"

namespace qb {

SjisString ConnectSQL(std::string_view text);

}  // namespace qb
