#include "app/clipboard_snapshot.h"

#include <cstring>

#include "ui/win/clipboard_session.h"

namespace qb {

namespace {

HGLOBAL CopyMemoryBlock(HANDLE source) {
  SIZE_T size = GlobalSize(source);
  const void* from = GlobalLock(source);
  if (!from) return nullptr;
  HGLOBAL copy = GlobalAlloc(GMEM_MOVEABLE, size ? size : 1);
  if (void* to = copy ? GlobalLock(copy) : nullptr) {
    std::memcpy(to, from, size);
    GlobalUnlock(copy);
  }
  GlobalUnlock(source);
  return copy;
}

HGLOBAL CopyMetafilePict(HANDLE source) {
  const auto* from = static_cast<const METAFILEPICT*>(GlobalLock(source));
  if (!from) return nullptr;
  METAFILEPICT picture = *from;
  GlobalUnlock(source);
  picture.hMF = CopyMetaFileW(picture.hMF, nullptr);
  if (!picture.hMF) return nullptr;
  HGLOBAL copy = GlobalAlloc(GMEM_MOVEABLE, sizeof picture);
  void* to = copy ? GlobalLock(copy) : nullptr;
  if (!to) {
    DeleteMetaFile(picture.hMF);
    if (copy) GlobalFree(copy);
    return nullptr;
  }
  std::memcpy(to, &picture, sizeof picture);
  GlobalUnlock(copy);
  return copy;
}

}  // namespace

ClipboardSnapshot& ClipboardSnapshot::operator=(ClipboardSnapshot&& other) noexcept {
  if (this != &other) {
    Free();
    entries_ = std::move(other.entries_);
    other.entries_.clear();
  }
  return *this;
}

ClipboardSnapshot ClipboardSnapshot::Take(HWND owner) {
  ClipboardSnapshot snapshot;
  ClipboardSession session(owner);
  for (UINT format = EnumClipboardFormats(0); format; format = EnumClipboardFormats(format)) {
    // Owner-drawn and private formats are no data this program can hold.
    if (format == CF_OWNERDISPLAY || format == CF_PALETTE ||
        (format >= CF_PRIVATEFIRST && format <= CF_PRIVATELAST) ||
        (format >= CF_GDIOBJFIRST && format <= CF_GDIOBJLAST))
      continue;
    HANDLE data = GetClipboardData(format);
    if (!data) continue;
    Entry entry{format, Kind::Memory, nullptr};
    switch (format) {
      case CF_BITMAP:
      case CF_DSPBITMAP:
        entry.kind = Kind::Bitmap;
        entry.handle = CopyImage(data, IMAGE_BITMAP, 0, 0, 0);
        break;
      case CF_ENHMETAFILE:
      case CF_DSPENHMETAFILE:
        entry.kind = Kind::EnhMetafile;
        entry.handle = CopyEnhMetaFileW(static_cast<HENHMETAFILE>(data), nullptr);
        break;
      case CF_METAFILEPICT:
      case CF_DSPMETAFILEPICT:
        entry.kind = Kind::MetafilePict;
        entry.handle = CopyMetafilePict(data);
        break;
      default:
        entry.handle = CopyMemoryBlock(data);
        break;
    }
    if (entry.handle) snapshot.entries_.push_back(entry);
  }
  return snapshot;
}

void ClipboardSnapshot::Restore(HWND owner) {
  ClipboardSession session(owner);
  EmptyClipboard();
  for (Entry& e : entries_) {
    if (SetClipboardData(e.format, e.handle)) e.handle = nullptr;  // the clipboard owns it now
  }
  Free();
}

void ClipboardSnapshot::FreeEntry(const Entry& e) {
  if (!e.handle) return;
  switch (e.kind) {
    case Kind::Memory:
      GlobalFree(e.handle);
      break;
    case Kind::Bitmap:
      DeleteObject(e.handle);
      break;
    case Kind::EnhMetafile:
      DeleteEnhMetaFile(static_cast<HENHMETAFILE>(e.handle));
      break;
    case Kind::MetafilePict:
      if (auto* picture = static_cast<METAFILEPICT*>(GlobalLock(e.handle))) {
        DeleteMetaFile(picture->hMF);
        GlobalUnlock(e.handle);
      }
      GlobalFree(e.handle);
      break;
  }
}

void ClipboardSnapshot::Free() {
  for (const Entry& e : entries_) FreeEntry(e);
  entries_.clear();
}

}  // namespace qb
