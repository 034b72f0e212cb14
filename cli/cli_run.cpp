#include "cli/cli_run.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <system_error>

#include "cli/cli_line_ends.h"
#include "cli/cli_options.h"
#include "cli/cli_output.h"
#include "cli/cli_phrase_commands.h"
#include "cli/cli_text.h"
#include "cli/output_thread.h"
#include "engine/operation_routines.h"
#include "engine/sql/indent_sql.h"
#include "engine/sql/worker_pool.h"
#include "settings/ini_clipboard_form.h"
#include "settings/ini_fields.h"
#include "settings/profile_choice.h"
#include "settings/typ_ini.h"
#include "text/quillbox_error.h"
#include "text/result_budget.h"
#include "text/text_helpers.h"
#include "text/text_sink.h"
#include "text/unicode_text.h"

namespace qb {

namespace {

int32_t DecimalSetting(const std::string& key, const SjisString& value) {
  bool decimal = !value.empty();
  for (size_t i = 0; i < value.size(); ++i) {
    bool sign = i == 0 && (value[i] == '-' || value[i] == '+') && value.size() > 1;
    if (!sign && (value[i] < '0' || value[i] > '9')) decimal = false;
  }
  int32_t parsed = 0;
  if (!decimal || !TryToInt32(value, parsed)) {
    throw UsageError(key + " takes a decimal 32-bit integer, not: " + value);
  }
  return parsed;
}

void ApplySet(TypIni& ini, const std::string& key, const SjisString& value) {
  if (EqualsIgnoreCase(key, "Escape")) {
    std::optional<EscapeStyle> style = ParseEscapeStyle(value);
    if (!style) throw UsageError("Escape takes None, Doubled or Backslash, not: " + value);
    ini.Escape = *style;
    return;
  }
  const IniField* field = FindIniField(key);
  if (!field) throw UsageError("unknown setting: " + key);
  if (auto* s = std::get_if<SjisString TypIni::*>(&field->member)) {
    ini.*(*s) = value;
  } else if (auto* b = std::get_if<bool TypIni::*>(&field->member)) {
    if (value != "0" && value != "1") throw UsageError(key + " takes 0 or 1, not: " + value);
    ini.*(*b) = value == "1";
  } else if (auto* n = std::get_if<int32_t TypIni::*>(&field->member)) {
    ini.*(*n) = DecimalSetting(key, value);
  } else if (auto* o = std::get_if<std::optional<int32_t> TypIni::*>(&field->member)) {
    // The empty value unsets it.
    ini.*(*o) = value.empty() ? std::nullopt : std::optional(DecimalSetting(key, value));
  }
}

// Below this the whole result is a piece or two, and a thread's start is not paid back.
constexpr size_t kOutputThreadFrom = size_t{256} << 10;

int RunOperationCommand(const CliOptions& options, TextLease& input, char* writable,
                        const CliWrite& write) {
  CliText text(options.encoding);
  // The routine reads the input where it lies, converted first where it must be (where it lies
  // too, when the caller's input may be overwritten).
  const std::string_view view = input.View();
  const std::string_view clip = text.InWhole(view, "standard input", writable);
  // A routine that copies its text early (the SQL layout) lets it go: the input itself, when the
  // text still lies in it.
  const auto at = [](const char* p) { return reinterpret_cast<std::uintptr_t>(p); };
  const bool inInput = at(clip.data()) >= at(view.data()) &&
                       at(clip.data()) + clip.size() <= at(view.data()) + view.size();
  TextLease clipLease(
      clip, inInput ? std::function<void()>([&input] { input.Done(); }) : std::function<void()>());
  const size_t clipBytes = clip.size();
  TypIni ini =
      options.iniPath.empty() ? TypIni() : LoadIniForCli(options.iniPath, options.encoding);
  if (!options.profile.empty() && !SelectProfile(ini, text.In(options.profile, "--profile"))) {
    throw UsageError("unknown profile: " + options.profile + " (see quillbox-cli profiles)");
  }
  // Characters that cp932 lacks: marks in the file, the text's own form in the operation.
  IniClipboardForm textForm(ini, [&](std::string_view s) { return text.FromSettings(s); });
  for (const auto& [key, value] : options.sets) ApplySet(ini, key, text.In(value, "--set " + key));
  // The routine the resident program runs on the clipboard, under the same limit, without the
  // clipboard and undo copies that only the resident program needs; its result goes out as it
  // is written.
  // CR and LF are kept in order by the conversion, and no character gains one.
  CliOutput output(OutputLineEnd(options.eol, clip), text, write);
  // A large result is converted and written on a thread of its own while the routine goes on
  // (without one, as it was, when no thread can be had). Not the SQL layouts': theirs comes whole
  // at the end, where the thread would only add its queue of chunks to the peak.
  const bool layout = options.operation == OperationCode::IndentSQL ||
                      options.operation == OperationCode::IndentPlusSQL;
  std::optional<OutputThread> thread;
  if (clipBytes >= kOutputThreadFrom && !layout) {
    try {
      thread.emplace([&output](std::string_view piece) { output.Put(piece); });
    } catch (const std::system_error&) {
    }
  }
  TextSink sink([&](std::string_view piece) { thread ? thread->Add(piece) : output.Put(piece); });
  WorkerPool threads(LayoutThreadCount());
  RunRoutine(options.operation, clipLease, ini, ResultLimitFor(clipBytes), sink, &threads);
  if (thread) thread->Finish();
  output.Finish();
  return 0;
}

// The profiles of the file (or the shipped ones), one name a line.
std::string ListProfiles(const CliOptions& options) {
  const TypIni ini =
      options.iniPath.empty() ? TypIni() : LoadIniForCli(options.iniPath, options.encoding);
  SjisString names;
  for (const CodeProfile& profile : ini.Profiles) names.append(profile.Name).append("\n");
  return CliText(options.encoding).Out(std::move(names));
}

// RunCli, with writable (input's own bytes, or null) free to be written over.
int RunCliOn(const std::vector<std::string>& args, TextLease& input, char* writable,
             const CliWrite& write, std::string& err);

}  // namespace

int RunCli(const std::vector<std::string>& args, std::string_view input, std::string& out,
           std::string& err) {
  out.clear();
  const int status = RunCli(
      args, input, [&out](std::string_view bytes) { out.append(bytes); }, err);
  if (status != 0) {
    out.clear();
    out.shrink_to_fit();
  }
  return status;
}

int RunCli(const std::vector<std::string>& args, std::string_view input, const CliWrite& write,
           std::string& err) {
  TextLease borrowed(input);
  return RunCliOn(args, borrowed, nullptr, write, err);
}

int RunCli(const std::vector<std::string>& args, TextLease& input, const CliWrite& write,
           std::string& err) {
  return RunCliOn(args, input, nullptr, write, err);
}

int RunCliInPlace(const std::vector<std::string>& args, TextLease& input, char* writable,
                  const CliWrite& write, std::string& err) {
  return RunCliOn(args, input, writable, write, err);
}

namespace {

int RunCliOn(const std::vector<std::string>& args, TextLease& input, char* writable,
             const CliWrite& write, std::string& err) {
  err.clear();
  if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
    write(kCliUsage);
    return 0;
  }
  try {
    CliOptions options = ParseCliOptions(args);
    std::string out;
    int status = 0;
    switch (options.command) {
      case CliCommand::Operation:
        return RunOperationCommand(options, input, writable, write);
      case CliCommand::Expand:
        status = RunExpandCommand(options, input.View(), out, err);
        break;
      case CliCommand::Profiles:
        out = ListProfiles(options);
        break;
      case CliCommand::SettingsRoundtrip:
        out = SettingsRoundtrip(input.View());
        break;
    }
    write(out);
    return status;
  } catch (const UsageError& e) {
    err = std::string("quillbox-cli: ") + e.what() + "\n";
    return 2;
  } catch (const QuillboxError& e) {
    err = std::string("quillbox-cli: ") + e.what() + "\n";
    return 1;
  } catch (const std::bad_alloc&) {
    // A result too large for memory (a huge indent count, say): a message, not an abort.
    err = "quillbox-cli: out of memory\n";
    return 1;
  }
}

}  // namespace

}  // namespace qb
