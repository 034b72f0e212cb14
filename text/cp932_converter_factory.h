// The platform's code page 932, one character at a time. Each target links one implementation:
// iconv where the C library has it, the Windows code-page functions on Windows.
#pragma once

#include <memory>

#include "text/lossless_cp932.h"

namespace qb {

std::unique_ptr<Cp932CharConverter> MakePlatformCp932Converter();

}  // namespace qb
