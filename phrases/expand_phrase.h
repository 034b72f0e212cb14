// Macro expansion of a fixed phrase: "%Clip", the prompts "%1In", "%2In", ... and "%Date".
#pragma once

#include <optional>
#include <string_view>

#include "engine/clip_data.h"
#include "engine/platform_ports.h"
#include "phrases/date_time_format.h"
#include "text/result_budget.h"
#include "text/sjis.h"

namespace qb {

// The modal parameter prompt. Texts are cp932; the platform converts them for display.
class PromptPort {
 public:
  virtual ~PromptPort() = default;
  // Shows the dialog with the caption, the prompt text above a one-line edit box holding
  // defaultValue (selected), and OK / キャンセル. The confirmed text, or nullopt when cancelled.
  virtual std::optional<SjisString> Prompt(const SjisString& caption, const SjisString& promptText,
                                           const SjisString& defaultValue) = 0;
};

// The windows around the prompts.
class PromptWindowsPort {
 public:
  virtual ~PromptWindowsPort() = default;
  // Before the first prompt: brings the program's own window to the top (ActivateWindow on the
  // main form) so that the prompt shows in front.
  virtual void ActivateMainWindow() = 0;
  // After the prompts (not after a cancel): re-activates the target window.
  virtual void RestoreTargetWindow() = 0;
};

struct ExpandPorts {
  ClipboardPort& clipboard;
  PromptPort& prompt;
  PromptWindowsPort& windows;
  Clock& clock;
  DateLocale& locale;
};

struct PhraseExpansion {
  SjisString text;         // empty when cancelled; may also be empty without a cancel
  bool cancelled = false;  // the user cancelled a prompt
};

// Expands "%Clip" (the phrase once per clipboard line, read into clip with GetClipText without
// keeping the undo copy), then "%1In", "%2In", ... while they run on consecutively, then "%Date".
// Each step works on the text the earlier ones produced. Throws ResultTooLargeError when the result
// of a step would pass ResultLimitFor(the step's text and what it puts in, resultFloorBytes).
PhraseExpansion ExpandPhrase(std::string_view phrase, ExpandPorts& ports, TypData& clip,
                             size_t resultFloorBytes = kResultFloorBytes);

struct MacroMatch {
  bool found = false;
  SjisString before;    // the text in front of the tag
  SjisString argument;  // between "[" right behind the tag and the first "]" after it
  SjisString after;     // the text behind the "]", or behind the tag without an argument
};

// The first occurrence of tag (found as MbPos finds it) with its bracketed argument.
MacroMatch ExtractMacro(std::string_view text, std::string_view tag);

// Wraps each run of double-byte characters in double quotes, so that a date format copies them.
SjisString QuoteDoubleByteRuns(std::string_view format);

}  // namespace qb
