#include "phrases/expand_phrase.h"

#include <string>

#include "engine/run_operation.h"
#include "text/text_helpers.h"
#include "text/text_lines.h"

namespace qb {

namespace {

// The prompt's fixed texts.
constexpr char kPromptCaption[] =
    "\x83\x70\x83\x89\x83\x81\x81\x5b\x83\x5e\x93\xfc\x97\xcd";  // パラメータ入力
constexpr char kNumberedBefore[] = "\x91\xe6";                   // 第
constexpr char kNumberedAfter[] =
    "\x20\x82\xcc\x83\x70\x83\x89\x83\x81\x81\x5b\x83\x5e\x82\xf0\x93\xfc\x97\xcd\x82\xb5\x82\xc4"
    "\x82\xad\x82\xbe\x82\xb3\x82\xa2";       // " のパラメータを入力してください"
constexpr char kTitledBefore[] = "\x81\x77";  // 『
constexpr char kTitledAfter[] =
    "\x81\x78\x20\x82\xf0\x93\xfc\x97\xcd\x82\xb5\x82\xc4\x82\xad\x82\xbe\x82\xb3\x82\xa2";  // 』
                                                                                             // を入力してください

// ExtractMacro without copies: offsets into the text searched.
struct MacroSpan {
  bool found = false;
  size_t tagPos = 0;  // where the tag starts
  std::string_view argument;
  size_t afterPos = 0;  // where the text after the tag (and its argument) starts
};

MacroSpan FindMacro(std::string_view text, std::string_view tag) {
  MacroSpan span;
  size_t p = MbPos(tag, text);
  if (p == 0) return span;
  span.found = true;
  span.tagPos = p - 1;
  size_t behind = span.tagPos + tag.size();
  span.afterPos = behind;
  if (behind < text.size() && text[behind] == '[') {
    std::string_view inside = text.substr(behind + 1);
    // Found as MbPos finds it: a "]" that is the trail byte of a character closes nothing.
    size_t close = MbPos("]", inside);
    if (close != 0) {
      span.argument = inside.substr(0, close - 1);
      span.afterPos = behind + 1 + close;
    }
  }
  return span;
}

// Replaces every occurrence of tag after the first one's place, each search going on in the
// text after the previous occurrence; replacement(argument) gives the text for each. The result
// is counted in budget.
template <typename F>
SjisString ReplaceMacros(std::string_view text, std::string_view tag, F&& replacement,
                         ResultBudget budget) {
  SjisString out;
  while (true) {
    MacroSpan span = FindMacro(text, tag);
    if (!span.found) break;
    const SjisString value = replacement(span.argument);
    budget.Grow(span.tagPos + value.size());
    out.append(text.substr(0, span.tagPos));
    out += value;
    text.remove_prefix(span.afterPos);
  }
  budget.Grow(text.size());
  out.append(text);
  return out;
}

}  // namespace

MacroMatch ExtractMacro(std::string_view text, std::string_view tag) {
  MacroSpan span = FindMacro(text, tag);
  MacroMatch match;
  if (!span.found) return match;
  match.found = true;
  match.before = SjisString(text.substr(0, span.tagPos));
  match.argument = SjisString(span.argument);
  match.after = SjisString(text.substr(span.afterPos));
  return match;
}

SjisString QuoteDoubleByteRuns(std::string_view format) {
  SjisString out;
  bool inRun = false;
  size_t i = 0;
  while (i < format.size()) {
    unsigned char b = static_cast<unsigned char>(format[i]);
    if (!IsLeadByte(b)) {
      if (inRun) {
        out += '"';
        inRun = false;
      }
      out += format[i++];
      continue;
    }
    if (!inRun) {
      out += '"';
      inRun = true;
    }
    out += format[i++];
    if (i >= format.size()) break;  // a lead byte without its trail byte ends the format
    out += format[i++];             // the trail byte
    if (i >= format.size()) {
      out += '"';
    } else if (!IsLeadByte(static_cast<unsigned char>(format[i])) && inRun) {
      out += '"';
      inRun = false;
    }
  }
  return out;
}

PhraseExpansion ExpandPhrase(std::string_view text, ExpandPorts& ports, TypData& clip,
                             size_t resultFloorBytes) {
  SjisString phrase(text);

  // The whole phrase once per clipboard line.
  if (MbPos("%Clip", phrase) != 0) {
    GetClipText(ports.clipboard, clip, false);
    std::vector<SjisString> lines = SplitLines(clip.ClipText);
    // A long phrase times many lines: counted as it grows.
    ResultBudget budget(ResultLimitFor(phrase.size() + clip.ClipText.size(), resultFloorBytes));
    SjisString result;
    for (size_t i = 0; i < lines.size(); ++i) {
      if (i > 0) budget.Grow(2);  // the line break in front; the last one goes below
      result += ReplaceAll(phrase, "%Clip", lines[i], false, &budget);
      result += "\r\n";
    }
    if (!result.empty()) result.resize(result.size() - 2);
    phrase = std::move(result);
  }

  // Prompts, numbered on from 1 while the next number occurs.
  bool prompted = false;
  for (uint64_t n = 1;; ++n) {
    const std::string number = std::to_string(n);
    const std::string tag = "%" + number + "In";
    MacroSpan first = FindMacro(phrase, tag);
    if (!first.found) break;
    if (n == 1) ports.windows.ActivateMainWindow();
    std::string_view title = first.argument, defaultValue;
    if (size_t comma = MbPos(",", first.argument); comma != 0) {
      title = first.argument.substr(0, comma - 1);
      defaultValue = first.argument.substr(comma);
    }
    SjisString promptText = title.empty() ? kNumberedBefore + number + kNumberedAfter
                                          : kTitledBefore + SjisString(title) + kTitledAfter;
    prompted = true;
    std::optional<SjisString> value =
        ports.prompt.Prompt(kPromptCaption, promptText, SjisString(defaultValue));
    if (!value) return PhraseExpansion{SjisString(), true};
    // Every occurrence gets the value; the value itself is not searched for the tag again.
    phrase = ReplaceMacros(
        phrase, tag, [&value](std::string_view) { return *value; },
        ResultBudget(ResultLimitFor(phrase.size() + value->size(), resultFloorBytes)));
  }
  if (prompted) ports.windows.RestoreTargetWindow();

  if (MbPos("%Date", phrase) != 0) {
    const LocalDateTime now = ports.clock.Now();
    phrase = ReplaceMacros(
        phrase, "%Date",
        [&](std::string_view argument) {
          SjisString format =
              argument.empty() ? ports.locale.ShortDateFormat() : QuoteDoubleByteRuns(argument);
          return FormatDateTime(format, now, ports.locale).value_or(SjisString());
        },
        ResultBudget(ResultLimitFor(phrase.size(), resultFloorBytes)));
  }
  return PhraseExpansion{std::move(phrase), false};
}

}  // namespace qb
