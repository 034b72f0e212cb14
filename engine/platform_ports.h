// The few platform services the engine needs; the Win32 layer implements them, tests fake them.
#pragma once

#include "text/sjis.h"

namespace qb {

// The clipboard, seen as cp932 text. Implementations open and close the platform clipboard
// inside each call and throw QuillboxError when they cannot reach it.
class ClipboardPort {
 public:
  virtual ~ClipboardPort() = default;
  // True when the clipboard holds text.
  virtual bool HasText() = 0;
  // The clipboard's text, up to its terminating NUL.
  virtual SjisString ReadText() = 0;
  // Replaces the whole clipboard content with the text (an empty text too).
  virtual void WriteText(const SjisString& text) = 0;
};

// The busy (hourglass) cursor around an operation.
class BusyCursorPort {
 public:
  virtual ~BusyCursorPort() = default;
  virtual void Show() = 0;     // remembers the current cursor and shows the busy one
  virtual void Restore() = 0;  // puts the remembered cursor back
};

// A busy indication that is undone on every path out of a scope.
class BusyCursorScope {
 public:
  explicit BusyCursorScope(BusyCursorPort& port) : port_(port) { port_.Show(); }
  ~BusyCursorScope() { port_.Restore(); }
  BusyCursorScope(const BusyCursorScope&) = delete;
  BusyCursorScope& operator=(const BusyCursorScope&) = delete;

 private:
  BusyCursorPort& port_;
};

}  // namespace qb
