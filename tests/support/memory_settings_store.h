// Settings files held in memory, with failures on demand.
#pragma once

#include <map>

#include "settings/settings_store.h"

namespace qb::test {

class MemorySettingsStore : public SettingsStore {
 public:
  std::map<FilePath, std::string> files;
  bool failReads = false;
  bool failWrites = false;
  int writes = 0;

  bool Exists(const FilePath& file) override { return files.count(file) > 0; }
  std::optional<std::string> ReadAll(const FilePath& file) override {
    if (failReads || !files.count(file)) return std::nullopt;
    return files[file];
  }
  bool ReplaceAll(const FilePath& file, std::string_view content) override {
    if (failWrites) return false;
    files[file] = std::string(content);
    ++writes;
    return true;
  }
};

}  // namespace qb::test
