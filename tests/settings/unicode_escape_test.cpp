// Characters that cp932 lacks survive the settings texts as "$U+XXXX$" marks.
#include "settings/unicode_escape.h"

#include <gtest/gtest.h>

#include <random>

#include "settings/settings_file.h"
#include "text/cp932_converter_factory.h"
#include "text/lossless_cp932.h"

namespace qb {
namespace {

class UnicodeEscapeTest : public ::testing::Test {
 protected:
  SjisString Escape(std::u32string_view text) { return EscapeUnicode(text, *converter_); }
  std::u32string Unescape(std::string_view stored) { return UnescapeUnicode(stored, *converter_); }
  std::unique_ptr<Cp932CharConverter> converter_ = MakePlatformCp932Converter();
};

TEST_F(UnicodeEscapeTest, MarksOnlyWhatCp932Lacks) {
  struct Case {
    std::u32string text;
    SjisString stored;
  };
  const Case cases[] = {
      {U"Café ☕", "Caf$U+00E9$ $U+2615$"},
      {U"résumé 🍣", "r$U+00E9$sum$U+00E9$ $U+1F363$"},
      {U"表示ｱ\\~", "\x95\x5c\x8e\xa6\xb1\\~"},  // cp932 as it always was
      {U"$RETURN$ $5 $U+ $U+12$ $U+1234567$ $U+ZZZZ$",
       "$RETURN$ $5 $U+ $U+12$ $U+1234567$ $U+ZZZZ$"},
      // A "$" that would read as a mark is escaped, also when the "$" that closes it is the
      // start of the next character's mark.
      {U"$U+00E9$", "$U+0024$U+00E9$"},
      {U"$U+0041é", "$U+0024$U+0041$U+00E9$"},
      {U"$$U+10FFFF$", "$$U+0024$U+10FFFF$"},
      {U"$U+110000$", "$U+110000$"},  // beyond Unicode: no mark
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.stored));
    EXPECT_EQ(Escape(c.text), c.stored);
    EXPECT_EQ(Unescape(c.stored), c.text);
  }
}

// Random texts of the pieces that could confuse the marks round-trip exactly, and a text without
// characters outside cp932 and without "$U+" comes out as its plain cp932 bytes.
TEST_F(UnicodeEscapeTest, EveryTextRoundTrips) {
  const std::u32string pieces[] = {
      U"$",      U"$U+",     U"U+",   U"U",
      U"+",      U"0",       U"00E9", U"1F363",
      U"10FFFF", U"F",       U"a",    U"表",
      U"ソ",     U"é",       U"🍣",    std::u32string(1, char32_t{0xD800}),
      U"\r\n",   U" ",       U"ｱ",    U"\uE000",
      U"〜",     U"$RETURN$"};
  LosslessCp932 plain(*converter_);
  std::mt19937 rng(7);
  std::uniform_int_distribution<size_t> pick(0, std::size(pieces) - 1), length(0, 12);
  for (int n = 0; n < 3000; ++n) {
    std::u32string text;
    for (size_t k = length(rng); k > 0; --k) text += pieces[pick(rng)];
    SCOPED_TRACE(n);
    SjisString stored = Escape(text);
    ASSERT_EQ(Unescape(stored), text);
    if (stored.find("$U+") == std::string::npos) {
      EXPECT_FALSE(HoldsUnicodeMark(stored));
      EXPECT_EQ(stored, plain.Encode(text));
    }
  }
}

TEST_F(UnicodeEscapeTest, MarksSurviveTheSettingsFile) {
  TypIni ini;
  ini.Search = Escape(U"café");
  ini.Comment = Escape(U"// ☕ $U+0041$");
  std::vector<TypFixed> items(1);
  items[0].Title = Escape(U"résumé 🍣");
  items[0].Data = Escape(U"line ✓\r\n$U+2713$ $RETURN$");
  std::string file = FormatSettings("", ini, items);
  EXPECT_NE(file.find("\r\nSearch=caf$U+00E9$\r\n"), std::string::npos);
  EXPECT_NE(file.find("\r\n1T=r$U+00E9$sum$U+00E9$ $U+1F363$\r\n"), std::string::npos);
  SettingsContent back = ParseSettings(file);
  EXPECT_EQ(Unescape(back.ini.Search), U"café");
  EXPECT_EQ(Unescape(back.ini.Comment), U"// ☕ $U+0041$");
  ASSERT_EQ(back.items.size(), 1u);
  EXPECT_EQ(Unescape(back.items[0].Title), U"résumé 🍣");
  EXPECT_EQ(Unescape(back.items[0].Data), U"line ✓\r\n$U+2713$ $RETURN$");
}

}  // namespace
}  // namespace qb
