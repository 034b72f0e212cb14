// Multi-line texts (phrase titles and data) on one line of the settings file.
//
// CR LF is written as "$RETURN$". A CR or an LF on its own is written as "$CR$" or "$LF$", and a
// "$" that would otherwise be read as the start of one of these marks is written as "$DOLLAR$",
// so every text comes back exactly as it was saved. A file holding none of the three newer marks
// reads as it always did: "$RETURN$" becomes CR LF, everything else stays.
#pragma once

#include <string_view>

#include "text/sjis.h"

namespace qb {

SjisString EncodeMultiLine(std::string_view text);
SjisString DecodeMultiLine(std::string_view stored);

}  // namespace qb
