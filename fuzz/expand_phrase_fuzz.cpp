// Any phrase, clipboard, answers and clock through the expansion, the macro search, the quoting
// of double-byte runs and the date formatter.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string_view>

#include "engine/clip_data.h"
#include "engine/memory_clipboard.h"
#include "fuzz/fuzz_input.h"
#include "phrases/expand_phrase.h"
#include "phrases/japanese_date_locale.h"
#include "phrases/locale_picture.h"

namespace {

class Answers : public qb::PromptPort, public qb::PromptWindowsPort {
 public:
  std::deque<std::string_view> answers;
  int activations = 0, restores = 0, prompts = 0;
  std::optional<qb::SjisString> Prompt(const qb::SjisString&, const qb::SjisString&,
                                       const qb::SjisString&) override {
    ++prompts;
    if (answers.empty()) return std::nullopt;
    qb::SjisString a(answers.front());
    answers.pop_front();
    return a;
  }
  void ActivateMainWindow() override { ++activations; }
  void RestoreTargetWindow() override { ++restores; }
};

class FixedClock : public qb::Clock {
 public:
  qb::LocalDateTime now;
  qb::LocalDateTime Now() override { return now; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  qb::FuzzInput in(data, size);
  FixedClock clock;
  // Mostly valid times, now and then an impossible one.
  clock.now = {static_cast<int32_t>(in.Count()) * 397 + 1900,
               in.Count() % 14,
               in.Count(),
               in.Count(),
               in.Count() * 2,
               in.Count() * 2,
               in.Count() * 33};
  bool hasClip = in.Flag();
  std::string_view clip = in.String();
  Answers user;
  for (int32_t n = in.Count(); n > 0; --n) user.answers.push_back(in.String());
  std::string_view phrase = in.Text();

  qb::MemoryClipboard clipboard{qb::SjisString(clip)};
  if (!hasClip) clipboard.SetNoText();
  qb::JapaneseDateLocale locale;
  qb::ExpandPorts ports{clipboard, user, user, clock, locale};
  qb::TypData clipData;
  qb::PhraseExpansion result = qb::ExpandPhrase(phrase, ports, clipData);
  qb::FuzzCheck(!result.cancelled || result.text.empty());
  qb::FuzzCheck(user.activations == (user.prompts > 0 ? 1 : 0));
  qb::FuzzCheck(user.restores == (user.prompts > 0 && !result.cancelled ? 1 : 0));
  qb::FuzzCheck(clipboard.Writes() == 0);

  qb::MacroMatch m = qb::ExtractMacro(phrase, "%Date");
  if (m.found) {
    qb::FuzzCheck(m.before.size() + m.argument.size() + m.after.size() + 5 <= phrase.size());
  }
  qb::SjisString quoted = qb::QuoteDoubleByteRuns(phrase);
  qb::FormatDateTime(quoted, clock.now, locale);
  qb::FormatDateTime(phrase, clock.now, locale);
  qb::FormatDateTime(qb::FromLocalePicture(phrase), clock.now, locale);
  return 0;
}
