#include "engine/run_operation.h"

#include <utility>

#include "engine/clip_data.h"
#include "engine/operation_routines.h"

namespace qb {

bool GetClipText(ClipboardPort& clipboard, bool keepUndo) {
  ClipData.ClipText.clear();
  if (!clipboard.HasText()) return false;
  ClipData.ClipText = clipboard.ReadText();
  if (keepUndo) {
    ClipData.UndoText = ClipData.ClipText;
    ClipData.HasUndo = true;
  }
  return true;
}

void SetClipText(ClipboardPort& clipboard, const SjisString& text) {
  clipboard.WriteText(text);
}

bool RunOperation(OperationCode code, OperationPorts& ports, size_t resultFloorBytes) {
  BusyCursorScope busy(ports.cursor);
  if (!GetClipText(ports.clipboard, true)) return false;
  SjisString result = RunRoutine(code, ClipData.ClipText,
                                 ResultLimitFor(ClipData.ClipText.size(), resultFloorBytes));
  // The clipboard is written before ClipText changes: if the write fails, the state stays as the
  // read left it, like a routine that failed.
  SetClipText(ports.clipboard, result);
  ClipData.ClipText = std::move(result);
  if (code == OperationCode::Replace && ports.saveAndReloadSettings) ports.saveAndReloadSettings();
  return true;
}

void Undo1Click(ClipboardPort& clipboard) {
  // Before any operation there is nothing to go back to, and the clipboard is the user's.
  if (!ClipData.HasUndo) return;
  SetClipText(clipboard, ClipData.UndoText);
  std::swap(ClipData.ClipText, ClipData.UndoText);
}

}  // namespace qb
