#include "engine/run_operation.h"

#include <utility>

#include "engine/operation_routines.h"

namespace qb {

bool GetClipText(ClipboardPort& clipboard, TypData& clip, bool keepUndo) {
  if (!clipboard.HasText()) {
    clip.ClipText.clear();
    return false;
  }
  // A read that fails (the clipboard held open, a source that does not hand its text over)
  // changes nothing, so that undo still goes back and forth between the texts it had.
  clip.ClipText = clipboard.ReadText();
  if (keepUndo) {
    clip.UndoText = clip.ClipText;
    clip.HasUndo = true;
  }
  return true;
}

void SetClipText(ClipboardPort& clipboard, const SjisString& text) {
  clipboard.WriteText(text);
}

bool RunOperation(OperationCode code, OperationPorts& ports, TypData& clip, const TypIni& ini,
                  size_t resultFloorBytes) {
  BusyCursorScope busy(ports.cursor);
  if (!GetClipText(ports.clipboard, clip, true)) return false;
  SjisString result =
      RunRoutine(code, clip.ClipText, ini, ResultLimitFor(clip.ClipText.size(), resultFloorBytes),
                 ports.threads);
  // The clipboard is written before ClipText changes: if the write fails, the state stays as the
  // read left it, like a routine that failed.
  SetClipText(ports.clipboard, result);
  clip.ClipText = std::move(result);
  if (code == OperationCode::Replace && ports.saveAndReloadSettings) ports.saveAndReloadSettings();
  return true;
}

void Undo1Click(ClipboardPort& clipboard, TypData& clip) {
  // Before any operation there is nothing to go back to, and the clipboard is the user's.
  if (!clip.HasUndo) return;
  SetClipText(clipboard, clip.UndoText);
  std::swap(clip.ClipText, clip.UndoText);
}

}  // namespace qb
