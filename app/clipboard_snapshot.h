// A copy of everything the clipboard holds, every format, to be put back later (after a phrase
// was pasted). Memory, bitmaps and metafiles are copied; what cannot be copied (an owner-drawn
// display format, GDI objects private to another program) is left out.
#pragma once

#include <windows.h>

#include <vector>

namespace qb {

class ClipboardSnapshot {
 public:
  // Throws QuillboxError when the clipboard cannot be opened.
  static ClipboardSnapshot Take(HWND owner);

  ClipboardSnapshot() = default;
  ClipboardSnapshot(ClipboardSnapshot&& other) noexcept : entries_(std::move(other.entries_)) {
    other.entries_.clear();
  }
  ClipboardSnapshot& operator=(ClipboardSnapshot&& other) noexcept;
  ClipboardSnapshot(const ClipboardSnapshot&) = delete;
  ClipboardSnapshot& operator=(const ClipboardSnapshot&) = delete;
  ~ClipboardSnapshot() { Free(); }

  // Empties the clipboard and puts every copied format back; the clipboard owns them afterwards.
  // Throws QuillboxError when the clipboard cannot be opened.
  void Restore(HWND owner);
  size_t FormatCount() const { return entries_.size(); }

 private:
  enum class Kind { Memory, Bitmap, EnhMetafile, MetafilePict };
  struct Entry {
    UINT format;
    Kind kind;
    HANDLE handle;
  };
  static void FreeEntry(const Entry& e);
  void Free();

  std::vector<Entry> entries_;
};

}  // namespace qb
