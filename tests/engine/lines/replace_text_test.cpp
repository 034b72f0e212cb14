#include "engine/lines/replace_text.h"

#include <gtest/gtest.h>

#include "settings/typ_ini.h"

namespace qb {
namespace {

TEST(ReplaceText, ReplacesEveryOccurrenceInTheWholeText) {
  struct Case {
    const char* search;
    const char* replace;
    bool kubetsu;
    std::string_view text;
    std::string_view want;
  } cases[] = {
      {"abc", "X", false, "ABC abc Abc", "X X X"},
      {"abc", "X", true, "ABC abc Abc", "ABC X Abc"},
      {"b", "", false, "abcb", "ac"},
      {"", "X", false, "a\nb", "a\nb"},
      {"a", "aa", false, "aAa", "aaaaaa"},  // the replacement is not searched again
      {"ab", "xaby", true, "abab", "xabyxaby"},
      {"b", "X", true, "a\nb\r", "a\nX\r"},  // line ends stay as they are
      {"\r\n", ", ", true, "a\r\nb\r\n", "a, b, "},
      {" a", "_", true, "a a", "a_"},  // not trimmed
      {"@", "!", true, "\x83\x40@", "\x83\x40!"},
      {"\x83\x41", "x", false, "\x83\x61\x83\x41", "\x83\x61x"},  // double-byte letters exact
  };
  for (const auto& c : cases) {
    TypIni ini;
    ini.Search = c.search;
    ini.Replace = c.replace;
    ini.Kubetsu = c.kubetsu;
    EXPECT_EQ(ReplaceText(c.text, ini), c.want) << "search=" << c.search << " text=" << c.text;
  }
}

}  // namespace
}  // namespace qb
