// The platform's code page 932, one character at a time.
#pragma once

#include <memory>

#include "engine/lossless_cp932.h"

namespace qb {

// iconv on Linux, the Windows code-page functions on Windows.
std::unique_ptr<Cp932CharConverter> MakePlatformCp932Converter();

}  // namespace qb
