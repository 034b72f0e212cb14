// The program's help: the exe's ".hlp" file where one is present (and a viewer for it), else the
// help page shipped beside the exe under its name with ".html".
#pragma once

#include <windows.h>

#include <filesystem>
#include <string>

namespace qb {

void OpenHelp(HWND owner, const std::filesystem::path& exePath);

// The help page's address (a file: URL), for the About box.
std::wstring HelpPageAddress(const std::filesystem::path& exePath);

}  // namespace qb
