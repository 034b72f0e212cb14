// The settings file on Windows.
#pragma once

#include "settings/settings_store.h"

namespace qb {

// Reads with CreateFileW/ReadFile; replaces by writing a new file in the same folder, flushing it
// to disk and moving it over the old one in one step (MoveFileExW, replace existing, write
// through).
class Win32SettingsStore : public SettingsStore {
 public:
  bool Exists(const FilePath& file) override;
  std::optional<std::string> ReadAll(const FilePath& file) override;
  bool ReplaceAll(const FilePath& file, std::string_view content) override;
};

// The full path of the running executable.
FilePath ExePath();

}  // namespace qb
