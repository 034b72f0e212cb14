// Characters that cp932 lacks, kept in settings texts (and so in the settings file) as marks.
//
// A character without an exact cp932 code is held as "$U+XXXX$": its code point in upper-case hex,
// at least four digits. A "$" that would otherwise be read as the start of such a mark is held as
// "$U+0024$". Text that needs neither keeps its plain cp932 bytes, so files without such
// characters read and write exactly as before.
#pragma once

#include <string>
#include <string_view>

#include "text/lossless_cp932.h"
#include "text/sjis.h"

namespace qb {

SjisString EscapeUnicode(std::u32string_view text, Cp932CharConverter& converter);

// Marks become their characters; every other byte is cp932 (an undefined code gives U+FFFD).
std::u32string UnescapeUnicode(std::string_view stored, Cp932CharConverter& converter);

// True when the text holds a mark: only then does it differ from plain cp932.
bool HoldsUnicodeMark(std::string_view stored);

}  // namespace qb
