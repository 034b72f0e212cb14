// One running program per executable file name, and the word a second start sends it.
#pragma once

#include <windows.h>

#include <string>

#include "settings/file_path.h"

namespace qb {

// The name of the mutex that marks the running program. Windows file names ignore case, so the
// name is folded to lower case: the same file started as QUILLBOX.EXE is still the same program.
std::wstring InstanceMutexName(const FilePath& exePath);

// The message a second start posts to the running program's main window, so that it can say
// that it runs already. Registered per file name: a copy under another name does not answer.
UINT AlreadyRunningMessage(const FilePath& exePath);

// Posts AlreadyRunningMessage to the main windows of the running programs.
void TellRunningInstance(const FilePath& exePath);

}  // namespace qb
