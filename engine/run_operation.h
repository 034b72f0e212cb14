// The path of every text operation: clipboard in, undo copy, routine, clipboard out.
#pragma once

#include <functional>

#include "engine/clip_data.h"
#include "engine/operation_code.h"
#include "engine/platform_ports.h"
#include "engine/sql/worker_pool.h"
#include "settings/typ_ini.h"
#include "text/result_budget.h"

namespace qb {

struct OperationPorts {
  ClipboardPort& clipboard;
  BusyCursorPort& cursor;
  // Saves the settings and loads them again; run after the replace operation so that its strings
  // persist. May be empty (the CLI never writes settings).
  std::function<void()> saveAndReloadSettings;
  // The threads a routine may run its parts on; without them it runs on the calling thread.
  WorkerPool* threads = nullptr;
};

// Runs one operation on the clipboard text with the settings ini, keeping the texts in clip; false
// when the clipboard holds no text (nothing changes, and the caller tells the user). A routine's
// error propagates to the caller after the cursor is restored; the clipboard then holds what it
// held before. So it does when the result would pass ResultLimitFor(the clipboard text,
// resultFloorBytes) (ResultTooLargeError).
bool RunOperation(OperationCode code, OperationPorts& ports, TypData& clip, const TypIni& ini,
                  size_t resultFloorBytes = kResultFloorBytes);

// Reads the clipboard into clip.ClipText (and UndoText with keepUndo); false without text.
bool GetClipText(ClipboardPort& clipboard, TypData& clip, bool keepUndo);

void SetClipText(ClipboardPort& clipboard, const SjisString& text);

// Puts the undo text of clip back on the clipboard and exchanges it with ClipText; before any
// operation it does nothing.
void Undo1Click(ClipboardPort& clipboard, TypData& clip);

}  // namespace qb
