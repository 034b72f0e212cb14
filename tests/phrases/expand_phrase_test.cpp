#include "phrases/expand_phrase.h"

#include <gtest/gtest.h>

#include <deque>

#include "engine/clip_data.h"
#include "engine/memory_clipboard.h"
#include "phrases/japanese_date_locale.h"
#include "tests/support/sjis_text.h"

namespace qb {
namespace {

using test::Sjis;

// Answers prompts from a script (nullopt cancels) and records every call and window step.
class ScriptedUser : public PromptPort, public PromptWindowsPort {
 public:
  std::deque<std::optional<SjisString>> answers;
  std::vector<std::string> events;  // "activate", "restore", "prompt|text|default"

  std::optional<SjisString> Prompt(const SjisString& caption, const SjisString& promptText,
                                   const SjisString& defaultValue) override {
    EXPECT_EQ(caption, Sjis("パラメータ入力"));
    events.push_back("prompt|" + promptText + "|" + defaultValue);
    if (answers.empty()) return std::nullopt;
    std::optional<SjisString> a = answers.front();
    answers.pop_front();
    return a;
  }
  void ActivateMainWindow() override { events.push_back("activate"); }
  void RestoreTargetWindow() override { events.push_back("restore"); }
};

class FixedClock : public Clock {
 public:
  LocalDateTime now{2024, 3, 5, 14, 7, 9, 45};  // a Tuesday
  LocalDateTime Now() override { return now; }
};

class ExpandPhraseTest : public ::testing::Test {
 protected:
  TypData clip;
  PhraseExpansion Expand(std::string_view phrase) {
    ExpandPorts ports{clipboard_, user_, user_, clock_, locale_};
    return ExpandPhrase(phrase, ports, clip);
  }
  MemoryClipboard clipboard_;
  ScriptedUser user_;
  FixedClock clock_;
  JapaneseDateLocale locale_;
};

TEST_F(ExpandPhraseTest, TextWithoutMacrosIsUnchanged) {
  clipboard_.SetNoText();
  PhraseExpansion r = Expand("SELECT *\r\nFROM T\r\n%clip %Dat %In %0In");
  EXPECT_EQ(r.text, "SELECT *\r\nFROM T\r\n%clip %Dat %In %0In");
  EXPECT_FALSE(r.cancelled);
  EXPECT_TRUE(user_.events.empty());
  EXPECT_EQ(clipboard_.Writes(), 0);
}

TEST_F(ExpandPhraseTest, ClipRepeatsThePhrasePerClipboardLine) {
  struct Case {
    std::optional<SjisString> clip;
    const char* phrase;
    const char* expected;
  };
  const Case cases[] = {
      {"T1\r\nT2\r\n", "SELECT * FROM %Clip;", "SELECT * FROM T1;\r\nSELECT * FROM T2;"},
      {"a\r\n\r\nb", "<%Clip|%Clip>", "<a|a>\r\n<|>\r\n<b|b>"},
      {"x\ny\rz\r\n", "%Clip.", "x.\r\ny.\r\nz."},  // any line end ends a line
      {"", "[%Clip]", ""},
      {std::nullopt, "[%Clip]", ""},
      {"%1In", "%Clip", "%1In"},  // clipboard text meets the later steps
  };
  for (const Case& c : cases) {
    clip = TypData();
    clip.UndoText = "undo";
    if (c.clip) {
      clipboard_ = MemoryClipboard(*c.clip);
    } else {
      clipboard_ = MemoryClipboard();
      clipboard_.SetNoText();
    }
    user_.answers = {SjisString("v")};
    PhraseExpansion r = Expand(c.phrase);
    EXPECT_EQ(r.text, std::string(c.expected) == "%1In" ? "v" : c.expected) << c.phrase;
    EXPECT_EQ(clip.UndoText, "undo");
    EXPECT_EQ(clip.ClipText, c.clip.value_or(""));
  }
}

TEST_F(ExpandPhraseTest, OnePromptPerNumberWithTitleAndDefault) {
  user_.answers = {Sjis("値")};
  PhraseExpansion r = Expand(Sjis("%1In[名前] = '%1In[ignored,x]'%1In"));
  EXPECT_EQ(r.text, Sjis("値 = '値'値"));
  EXPECT_EQ(user_.events,
            (std::vector<std::string>{
                "activate", "prompt|" + Sjis("『名前』 を入力してください") + "|", "restore"}));
  user_.events.clear();
  user_.answers = {SjisString("A"), SjisString("B")};
  r = Expand(Sjis("%1In[件名,なし,more] %2In"));
  EXPECT_EQ(r.text, "A B");
  EXPECT_EQ(user_.events,
            (std::vector<std::string>{
                "activate", "prompt|" + Sjis("『件名』 を入力してください|なし,more"),
                "prompt|" + Sjis("第2 のパラメータを入力してください") + "|", "restore"}));
  user_.events.clear();
  user_.answers = {SjisString("A")};
  EXPECT_EQ(Expand("%1In[,def]").text, "A");
  EXPECT_EQ(user_.events[1], "prompt|" + Sjis("第1 のパラメータを入力してください") + "|def");
}

TEST_F(ExpandPhraseTest, PromptNumbersMustRunOnFromOne) {
  EXPECT_EQ(Expand("%2In and %3In").text, "%2In and %3In");
  EXPECT_TRUE(user_.events.empty());
  user_.answers = {SjisString("a"), SjisString("b")};
  EXPECT_EQ(Expand("%1In %2In %4In %10In").text, "a b %4In %10In");
}

TEST_F(ExpandPhraseTest, TypedValuesMeetTheLaterStepsOnly) {
  // The value is not searched for its own tag, but the next number and %Date see it.
  user_.answers = {SjisString("%1In %2In"), SjisString("%Date")};
  EXPECT_EQ(Expand("%1In|%1In").text, "%1In 2024/03/05|%1In 2024/03/05");
  user_.answers = {SjisString("%Clip")};
  EXPECT_EQ(Expand("%1In").text, "%Clip");
}

TEST_F(ExpandPhraseTest, CancelGivesTheEmptyResultAtOnce) {
  user_.answers = {SjisString("a"), std::nullopt};
  PhraseExpansion r = Expand("%1In %2In %3In");
  EXPECT_TRUE(r.cancelled);
  EXPECT_EQ(r.text, "");
  EXPECT_EQ(user_.events.size(), 3u);  // activate and two prompts; no restore
  EXPECT_EQ(user_.events.back().substr(0, 6), "prompt");
  // An empty answer is no cancel.
  user_.answers = {SjisString()};
  r = Expand("%1In");
  EXPECT_FALSE(r.cancelled);
  EXPECT_EQ(r.text, "");
}

TEST_F(ExpandPhraseTest, DateWithAndWithoutFormat) {
  struct Case {
    std::string phrase, expected;
  };
  const Case cases[] = {
      {"%Date", "2024/03/05"},
      {"%Date[]", "2024/03/05"},
      {"%Date[yyyy/mm/dd hh:nn]", "2024/03/05 14:07"},
      {"%Date [yyyy]", "2024/03/05 [yyyy]"},
      {"%Date[yyyy", "2024/03/05[yyyy"},
      {"a%Date[yy]b%Date[mm]c", "a24b03c"},
      {"%Date[%Date]", "%5a14:076"},  // the argument is a format: %, d, a, t, e
      {Sjis("%Date[yyyy年mm月dd日（ddd）]"), Sjis("2024年03月05日（火）")},
      {Sjis("%Date[ggee年]"), Sjis("令和06年")},
      {"%Date[\x83\x5d]]", "\x83\x5d]"},  // ゾ ends in the byte of "]"
  };
  for (const Case& c : cases) EXPECT_EQ(Expand(c.phrase).text, c.expected) << c.phrase;
  EXPECT_TRUE(user_.events.empty());
  // A clock time that cannot be formatted leaves an empty replacement; the rest goes on.
  clock_.now.month = 13;
  EXPECT_EQ(Expand("[%Date][%Date[yyyy]]").text, "[][]");
}

TEST(ExtractMacro, FindsTagArgumentAndRest) {
  struct Case {
    std::string text, tag;
    bool found;
    std::string before, argument, after;
  };
  const Case cases[] = {
      {Sjis("x%1In[件名,なし]y"), "%1In", true, "x", Sjis("件名,なし"), "y"},
      {"%Date", "%Date", true, "", "", ""},
      {"a%Date [b]", "%Date", true, "a", "", " [b]"},
      {"%Date[b", "%Date", true, "", "", "[b"},
      {"%Date[]]", "%Date", true, "", "", "]"},
      {"%Date[a][b]", "%Date", true, "", "a", "[b]"},
      {"%date", "%Date", false, "", "", ""},
      {"\x83%Date", "%Date", false, "", "", ""},  // the "%" is a trail byte
      {"", "%Date", false, "", "", ""},
  };
  for (const Case& c : cases) {
    MacroMatch m = ExtractMacro(c.text, c.tag);
    EXPECT_EQ(m.found, c.found) << c.text;
    EXPECT_EQ(m.before, c.before) << c.text;
    EXPECT_EQ(m.argument, c.argument) << c.text;
    EXPECT_EQ(m.after, c.after) << c.text;
  }
}

TEST(QuoteDoubleByteRuns, QuotesEachRunOfDoubleByteCharacters) {
  struct Case {
    std::string in, out;
  };
  const Case cases[] = {
      {Sjis("yyyy年mm月dd日"), Sjis("yyyy\"年\"mm\"月\"dd\"日\"")},
      {Sjis("yyyy年度"), Sjis("yyyy\"年度\"")},
      {Sjis("年yyyy"), Sjis("\"年\"yyyy")},
      {Sjis("ｱyyyyｲ"), Sjis("ｱyyyyｲ")},  // half-width katakana are single bytes
      {Sjis("表ｱ表"), Sjis("\"表\"ｱ\"表\"")},
      {"\x83\x5c\x83\x5c", "\"\x83\x5c\x83\x5c\""},
      {"yy\x83", "yy\"\x83"},  // a lead byte without its trail byte
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(QuoteDoubleByteRuns(c.in), c.out) << c.in;
}

// A phrase that repeats a large text many times stops when its result would pass the limit (here
// the larger of 64 times the input and a floor given per case); a floor of the result's own size
// lets it through.
TEST_F(ExpandPhraseTest, ResultPastTheLimitStops) {
  std::string manyClips, manyPrompts, lines;
  for (int i = 0; i < 1000; ++i) {
    manyClips += "%Clip";
    manyPrompts += "%1In";
    lines += "abcdefgh\r\n";
  }
  struct Case {
    const char* name;
    std::string phrase;
  };
  const Case cases[] = {{"clipboard lines", manyClips}, {"prompt answer", manyPrompts}};
  for (const Case& c : cases) {
    auto expand = [&](size_t floor) {
      clip = TypData();
      clipboard_.WriteText(lines);
      user_.answers = {std::string(10000, 'v')};
      ExpandPorts ports{clipboard_, user_, user_, clock_, locale_};
      return ExpandPhrase(c.phrase, ports, clip, floor).text;
    };
    const SjisString whole = expand(static_cast<size_t>(-1));  // no limit
    ASSERT_GT(whole.size(), 64 * (c.phrase.size() + 10000 + lines.size())) << c.name;
    EXPECT_EQ(expand(whole.size()), whole) << c.name;
    EXPECT_THROW(expand(whole.size() - 1), ResultTooLargeError) << c.name;
  }
}

TEST(FormatDateTime, EverySpecifier) {
  JapaneseDateLocale jp;
  const LocalDateTime t{2024, 3, 5, 14, 7, 9, 45};
  const LocalDateTime morning{2009, 11, 28, 0, 30, 0, 5};  // a Saturday
  struct Case {
    const LocalDateTime& time;
    std::string format, expected;
  };
  const Case cases[] = {
      {t, "y yy yyy yyyy", "24 24 2024 2024"},
      {t, "m mm mmm mmmm", Sjis("3 03 3 3月")},
      {t, "d dd ddd dddd", Sjis("5 05 火 火曜日")},
      {t, "ddddd", "2024/03/05"},
      {t, "dddddd", Sjis("2024年3月5日")},
      {t, "h hh n nn s ss", "14 14 7 07 9 09"},
      {t, "h:m hh:mm:ss m", "14:7 14:07:09 3"},  // m after h is minutes, later m the month
      {t, "hh\"x\"mm", "14x07"},
      {t, "z zz zzz", "45 045 045"},
      {t, "t|tt", "14:07|14:07:09"},
      {t, "c", "2024/03/05 14:07:09"},
      {t, "h am/pm AM/PM a/p A/P", "2 pm PM p P"},
      {morning, "hh:nn am/pm", "12:30 am"},
      {t, "h ampm", Sjis("2 午後")},
      {morning, "ampm h", Sjis("午前 12")},  // the marker may come first
      {t, "g gg e ee", Sjis("令 令和 6 06")},
      {t, "YYYY/MM/DD HH:NN", "2024/03/05 14:07"},
      {t, "'yyyy' \"mm\" 'unclosed", "yyyy mm unclosed"},
      {t, "q!b#w", "q!b#w"},
      {t, "\x83\x6d", "\x83\x6d"},  // ノ: the trail byte "m" is no month
      {t, "yyyy\x83", "2024\x83"},
      {t, "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatDateTime(c.format, c.time, jp), std::optional<SjisString>(c.expected))
        << c.format;
  }
  EXPECT_EQ(FormatDateTime("yyyy", {2024, 2, 30}, jp), std::nullopt);
  EXPECT_EQ(FormatDateTime("yyyy", {2024, 2, 29}, jp), std::optional<SjisString>("2024"));
}

// A megabyte of hours, each beside an am/pm specifier: every one must come out, and a formatter
// that looked the whole format over again for each hour would take minutes here.
TEST(FormatDateTime, LongFormatOfHours) {
  JapaneseDateLocale jp;
  std::string format, expected;
  while (format.size() < (1u << 20)) {
    format += "h am/pm ";
    expected += "2 pm ";
  }
  EXPECT_EQ(FormatDateTime(format, {2024, 3, 5, 14, 7, 9, 45}, jp), std::optional(expected));
  EXPECT_EQ(FormatDateTime(std::string(1u << 20, 'h') + " x", {2024, 3, 5, 14}, jp),
            std::optional<SjisString>("14 x"));
}

TEST(FormatDateTime, ErasChangeOnTheirFirstDay) {
  JapaneseDateLocale jp;
  struct Case {
    LocalDateTime time;
    std::string expected;
  };
  const Case cases[] = {
      {{2019, 4, 30}, Sjis("平成31")}, {{2019, 5, 1}, Sjis("令和1")},
      {{1989, 1, 7}, Sjis("昭和64")},  {{1989, 1, 8}, Sjis("平成1")},
      {{1868, 1, 1}, Sjis("明治1")},   {{1867, 12, 31}, "1867"},  // before the first era
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatDateTime("gge", c.time, jp), std::optional<SjisString>(c.expected));
  }
  EXPECT_EQ(DayOfWeek({1, 1, 1}), 1);  // a Monday
  EXPECT_EQ(DayOfWeek({9999, 12, 31}), 5);
}

}  // namespace
}  // namespace qb
