// Date and time pictures of the Windows locale (yyyy/MM/dd, H:mm:ss, tt) in the format language
// of the date formatter (yyyy/mm/dd, h:nn:ss, ampm).
#pragma once

#include <string_view>

#include "text/sjis.h"

namespace qb {

// M becomes m, minutes' m become n, H becomes h, t and tt become ampm, g and gg become gg, a
// single y becomes yy; quoted text and letters that are no picture stay literal.
SjisString FromLocalePicture(std::string_view picture);

}  // namespace qb
