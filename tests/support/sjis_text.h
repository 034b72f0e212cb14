// cp932 bytes of UTF-8 literals, so that tests can be written in readable Japanese.
#pragma once

#include <string_view>

#include "text/sjis.h"

namespace qb::test {

// Every character must exist in cp932.
SjisString Sjis(std::string_view utf8);

}  // namespace qb::test
