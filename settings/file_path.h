// File paths as the platform's own strings: UTF-16 on Windows, bytes elsewhere. Plain strings
// keep the resident program free of a path library (and of the locale machinery it drags in).
#pragma once

#include <string>
#include <string_view>

namespace qb {

#ifdef _WIN32
using PathChar = wchar_t;
#else
using PathChar = char;
#endif
using FilePath = std::basic_string<PathChar>;

// The path's last part, after its last folder separator ('\' or '/' on Windows, '/' elsewhere).
FilePath FileNameOf(const FilePath& path);

// The path with everything from the last dot of its file name replaced by ext (ext holds its
// own dot); ext is appended when the file name has no dot.
FilePath WithExtension(const FilePath& path, std::string_view ext);

// The path as UTF-8, for messages.
std::string PathToUtf8(const FilePath& path);

// A path from UTF-8 text; invalid UTF-8 is kept byte for byte where the platform allows.
FilePath PathFromUtf8(std::string_view utf8);

}  // namespace qb
