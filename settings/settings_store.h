// File access of the settings file: read whole, ask whether it exists, replace in one step.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "settings/file_path.h"

namespace qb {

class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  virtual bool Exists(const FilePath& file) = 0;
  // The whole content; nullopt when the file cannot be opened or read.
  virtual std::optional<std::string> ReadAll(const FilePath& file) = 0;
  // Writes the content to a new file in the same folder, flushes it and puts it in place of the
  // old file in one step. False when that fails; the old file is then as it was, unless only
  // the final flush of the folder failed (the new content is then in place, maybe not durably).
  virtual bool ReplaceAll(const FilePath& file, std::string_view content) = 0;
};

// Standard streams to read; a replacement synced to the disk and renamed over the old file
// (atomic on POSIX file systems).
class PortableSettingsStore : public SettingsStore {
 public:
  bool Exists(const FilePath& file) override;
  std::optional<std::string> ReadAll(const FilePath& file) override;
  bool ReplaceAll(const FilePath& file, std::string_view content) override;
};

// Files larger than this are refused as unreadable rather than read into memory.
inline constexpr uintmax_t kMaxSettingsFileBytes = 256u * 1024 * 1024;

}  // namespace qb
