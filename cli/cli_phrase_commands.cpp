#include "cli/cli_phrase_commands.h"

#include <deque>
#include <optional>

#include "cli/cli_line_ends.h"
#include "cli/cli_text.h"
#include "engine/clip_data.h"
#include "engine/memory_clipboard.h"
#include "phrases/expand_phrase.h"
#include "phrases/japanese_date_locale.h"
#include "settings/settings_file.h"
#include "text/cp932_converter_factory.h"
#include "text/quillbox_error.h"
#include "text/unicode_text.h"

namespace qb {

namespace {

FilePath PathFromArgument(const std::string& argument, CliEncoding encoding) {
#ifdef _WIN32
  // Arguments arrive as UTF-8, or as cp932 with --encoding cp932; Windows paths are UTF-16.
  std::string utf8 = argument;
  if (encoding == CliEncoding::Cp932) {
    auto converter = MakePlatformCp932Converter();
    LosslessCp932 codec(*converter);
    utf8 = U32ToUtf8(codec.Decode(argument));
  }
  return PathFromUtf8(utf8);
#else
  (void)encoding;  // file names are bytes
  return argument;
#endif
}

// One file in place of the file beside the executable; never written.
class ReadOnlyFileStore : public SettingsStore {
 public:
  explicit ReadOnlyFileStore(FilePath file) : file_(std::move(file)) {}
  bool Exists(const FilePath&) override { return files_.Exists(file_); }
  std::optional<std::string> ReadAll(const FilePath&) override { return files_.ReadAll(file_); }
  bool ReplaceAll(const FilePath&, std::string_view) override { return false; }

 private:
  FilePath file_;
  PortableSettingsStore files_;
};

class AnswerPrompt : public PromptPort {
 public:
  std::deque<SjisString> answers;
  std::optional<SjisString> Prompt(const SjisString&, const SjisString&,
                                   const SjisString&) override {
    if (answers.empty()) return std::nullopt;
    SjisString answer = std::move(answers.front());
    answers.pop_front();
    return answer;
  }
};

class NoWindows : public PromptWindowsPort {
 public:
  void ActivateMainWindow() override {}
  void RestoreTargetWindow() override {}
};

class FixedClock : public Clock {
 public:
  explicit FixedClock(LocalDateTime now) : now_(now) {}
  LocalDateTime Now() override { return now_; }

 private:
  LocalDateTime now_;
};

const FilePath kCliExe = PathFromUtf8("quillbox.exe");

}  // namespace

TypIni LoadIniForCli(const std::string& pathArgument, CliEncoding encoding) {
  ReadOnlyFileStore store(PathFromArgument(pathArgument, encoding));
  if (!store.Exists({})) throw UsageError("--ini file not found: " + pathArgument);
  TypIni ini;
  std::vector<TypFixed> items;
  try {
    LoadSettings(store, kCliExe, ini, items);
    return ini;
  } catch (const QuillboxError&) {
    throw UsageError("cannot read --ini file: " + pathArgument);
  }
}

std::string SettingsRoundtrip(std::string_view fileBytes) {
  const SettingsContent content = ParseSettings(fileBytes);
  return FormatSettings(fileBytes, content.ini, content.items);
}

LocalDateTime ParseNow(std::string_view text) {
  auto fail = [&]() -> UsageError {
    return UsageError("--now takes YYYY-MM-DDTHH:MM:SS[.mmm], not: " + std::string(text));
  };
  auto digits = [&](size_t at, size_t n) {
    if (at + n > text.size()) throw fail();
    int32_t value = 0;
    for (size_t i = at; i < at + n; ++i) {
      if (text[i] < '0' || text[i] > '9') throw fail();
      value = value * 10 + (text[i] - '0');
    }
    return value;
  };
  auto expect = [&](size_t at, char c) {
    if (at >= text.size() || text[at] != c) throw fail();
  };
  if (text.size() != 19 && text.size() != 23) throw fail();
  LocalDateTime t;
  t.year = digits(0, 4);
  expect(4, '-');
  t.month = digits(5, 2);
  expect(7, '-');
  t.day = digits(8, 2);
  expect(10, 'T');
  t.hour = digits(11, 2);
  expect(13, ':');
  t.minute = digits(14, 2);
  expect(16, ':');
  t.second = digits(17, 2);
  if (text.size() == 23) {
    expect(19, '.');
    t.millisecond = digits(20, 3);
  }
  if (!IsValidDateTime(t)) throw fail();
  return t;
}

int RunExpandCommand(const CliOptions& options, std::string_view input, std::string& out,
                     std::string& err) {
  CliText text(options.encoding);
  SjisString phrase = text.In(input, "standard input");
  MemoryClipboard clipboard;
  clipboard.SetNoText();
  if (!options.clipPath.empty()) {
    std::optional<std::string> bytes =
        PortableSettingsStore().ReadAll(PathFromArgument(options.clipPath, options.encoding));
    if (!bytes) throw UsageError("cannot read --clip file: " + options.clipPath);
    clipboard = MemoryClipboard(text.In(*bytes, "--clip file"));
  }
  AnswerPrompt prompt;
  for (const std::string& answer : options.answers) {
    prompt.answers.push_back(text.In(answer, "--answer"));
  }
  NoWindows windows;
  std::optional<FixedClock> fixedClock;
  if (!options.now.empty()) fixedClock.emplace(ParseNow(options.now));
  LocalClock localClock;
  Clock& clock = fixedClock ? static_cast<Clock&>(*fixedClock) : localClock;
  JapaneseDateLocale locale;
  ExpandPorts ports{clipboard, prompt, windows, clock, locale};
  TypData clip;
  PhraseExpansion result = ExpandPhrase(phrase, ports, clip);
  if (result.cancelled) {
    err = "quillbox-cli: a prompt had no --answer left (cancelled)\n";
    return 1;
  }
  ConvertCrLf(result.text, OutputLineEnd(options.eol, input));
  out = text.Out(std::move(result.text));
  return 0;
}

}  // namespace qb
