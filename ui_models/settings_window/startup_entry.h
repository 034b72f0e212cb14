// The entry under the current user's Run key that starts this program with Windows: its value
// name (the exe's file name without extension, so copies under other names have their own) and
// its command (the exe's full path in quotes). Paths are UTF-8 here.
#pragma once

#include <string>
#include <string_view>

namespace qb {

std::string StartupEntryName(std::string_view exePath);
std::string StartupEntryCommand(std::string_view exePath);
// True when the command starts this exe: quotes optional, letters compared without case,
// arguments after the path allowed.
bool StartupEntryStarts(std::string_view command, std::string_view exePath);

}  // namespace qb
