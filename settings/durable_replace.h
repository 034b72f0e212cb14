// A file replaced so that a crash or a power loss leaves either the old content or the new.
#pragma once

#include <string_view>

#include "settings/file_path.h"

namespace qb {

// The system calls of a replacement, each of which can fail; tests put failures in their place.
class FileReplaceSteps {
 public:
  virtual ~FileReplaceSteps() = default;
  // A new file at temp, open for writing; -1 when it cannot be made (or exists).
  virtual int Create(const FilePath& temp) = 0;
  virtual bool Write(int fd, std::string_view bytes) = 0;
  // The file's bytes on the disk.
  virtual bool Sync(int fd) = 0;
  virtual bool Close(int fd) = 0;
  // Puts from in the place of to, in one step.
  virtual bool Rename(const FilePath& from, const FilePath& to) = 0;
  // The folder entry of the renamed file on the disk.
  virtual bool SyncFolderOf(const FilePath& file) = 0;
  virtual void Remove(const FilePath& file) = 0;
};

// The platform's calls: POSIX, or the C runtime's on Windows (where the folder needs no sync).
FileReplaceSteps& SystemFileReplaceSteps();

// Writes the content to a new file beside the file, syncs and closes it (each checked) and
// renames it over the file, then syncs the folder. False when a step fails: before the rename,
// the old file is kept and the new one removed; when only the folder sync fails, the new content
// is in place but may not survive a power loss.
bool ReplaceFileDurably(const FilePath& file, std::string_view content, FileReplaceSteps& steps);

}  // namespace qb
