// "Windows の起動時に実行する": this exe's entry under the current user's Run key, read from the
// registry each time (never remembered), written only when the user confirms.
#pragma once

#include "settings/file_path.h"

namespace qb {

// True when the Run key holds an entry that starts this exe.
bool StartupEntryRegistered(const FilePath& exePath);
// Adds or removes the entry; throws QuillboxError with the system's reason when it cannot.
void SetStartupEntry(const FilePath& exePath, bool registered);

}  // namespace qb
