// Text at the edge between the engine's byte strings and the Win32 W APIs.
#pragma once

#include <string>
#include <string_view>

#include "engine/sjis.h"

namespace qb {

// Invalid UTF-8 becomes U+FFFD.
std::wstring Utf8ToWide(std::string_view utf8);
std::string WideToUtf8(std::wstring_view wide);

// Code page 932 whatever the system's ANSI code page is. A character that cp932 lacks becomes
// "?": for settings, which the settings file can hold only in cp932.
std::wstring SjisToWide(std::string_view sjis);
SjisString WideToSjis(std::wstring_view wide);

}  // namespace qb
