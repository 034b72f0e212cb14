// The program's help: the exe's ".hlp" file where one is present (and a viewer for it), else the
// help page shipped beside the exe under its name with ".html".
#pragma once

#include <windows.h>

#include <string>

#include "settings/file_path.h"

namespace qb {

void OpenHelp(HWND owner, const FilePath& exePath);

// The help page's address (a file: URL), for the About box.
std::wstring HelpPageAddress(const FilePath& exePath);

}  // namespace qb
