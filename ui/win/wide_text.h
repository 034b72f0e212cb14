// Text at the edge between the engine's byte strings and the Win32 W APIs.
#pragma once

#include <string>
#include <string_view>

#include "text/sjis.h"

namespace qb {

// Invalid UTF-8 becomes U+FFFD.
std::wstring Utf8ToWide(std::string_view utf8);
std::string WideToUtf8(std::wstring_view wide);

// Settings texts: code page 932 whatever the system's ANSI code page is, and a character that
// cp932 lacks as its "$U+XXXX$" mark (settings/unicode_escape.h), as the settings file keeps it.
std::wstring SjisToWide(std::string_view sjis);
SjisString WideToSjis(std::wstring_view wide);

}  // namespace qb
