// Why opening a link or a file through the shell failed, in words, from the code it returned
// (32 and below are errors; 2 and 3 are also the system error codes for a missing file or path).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace qb {

// UTF-8: the target named, then the reason.
std::string ShellOpenFailureMessage(std::string_view targetUtf8, intptr_t code);

}  // namespace qb
