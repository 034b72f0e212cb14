#include "text/text_helpers.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <string>

namespace qb {
namespace {

TEST(MbPos, FindsFirstOccurrenceFromOne) {
  EXPECT_EQ(MbPos("b", "abcb"), 2u);
  EXPECT_EQ(MbPos("abc", "abc"), 1u);
  EXPECT_EQ(MbPos("x", "abc"), 0u);
  EXPECT_EQ(MbPos("", "abc"), 0u);
  EXPECT_EQ(MbPos("a", ""), 0u);
  EXPECT_EQ(MbPos("B", "abc"), 0u);  // case matters
}

TEST(MbPos, IgnoresMatchStartingOnTrailByte) {
  // 0x83 0x40 is katakana "ァ": its trail byte is "@".
  EXPECT_EQ(MbPos("@", "\x83\x40"), 0u);
  EXPECT_EQ(MbPos("@", "\x83\x40@"), 3u);
  // The classification runs from the first byte: 0x83 0x83 0x40 is one character and then "@".
  EXPECT_EQ(MbPos("@", "\x83\x83\x40"), 3u);
  EXPECT_EQ(MbPos("\x40\x83", "\x83\x40\x83\x40"), 0u);
  // A lead byte at the very end has no trail.
  EXPECT_EQ(MbPos("\x83", "a\x83"), 2u);
}

// Character by character from the first byte, every start compared: the first and the last match.
std::pair<size_t, size_t> LiteralFirstAndLast(std::string_view sub, std::string_view text) {
  size_t first = 0, last = 0;
  for (size_t at = 0; at < text.size();
       at += IsLeadByte(static_cast<unsigned char>(text[at])) ? 2 : 1) {
    if (!sub.empty() && text.substr(at).starts_with(sub)) {
      if (first == 0) first = at + 1;
      last = at + 1;
    }
  }
  return {first, last};
}

TEST(MbPos, FirstAndLastMatchWhereACharacterStartsOnAnyMix) {
  std::mt19937 rng(5);
  const char* const pieces[] = {"@",        "a",    "\\",       "\x83\x40",
                                "\x95\x5c", "\x83", "abcdefgh", "\x81\x81"};
  for (int round = 0; round < 5000; ++round) {
    std::string text, sub;
    for (int n = static_cast<int>(rng() % 12); n > 0; --n)
      text += pieces[rng() % std::size(pieces)];
    for (int n = static_cast<int>(rng() % 2) + 1; n > 0; --n) sub += pieces[rng() % 6];
    const auto [first, last] = LiteralFirstAndLast(sub, text);
    ASSERT_EQ(MbPos(sub, text), first) << "sub [" << sub << "] text [" << text << "]";
    ASSERT_EQ(MbLastPos(sub, text), last) << "sub [" << sub << "] text [" << text << "]";
  }
}

// Every position of texts whose trail bytes may look like lead bytes (亜 is 0x88 0x9F), against a
// walk over the characters from the start.
TEST(StartsCharacter, AgreesWithAWalkFromTheStart) {
  for (std::string_view text : {"\x88\x9f\x88\x9f\x88\x9f", "a\x88",
                                "\x81\x81\x81"
                                "a\x81",
                                "ab\x95\x5c\x81"}) {
    std::vector<bool> starts(text.size() + 2, false);
    for (size_t at = 0; at <= text.size();
         at += IsLeadByte(static_cast<unsigned char>(text[at])) ? 2 : 1) {
      starts[at] = true;
      if (at == text.size()) break;
    }
    for (size_t pos = 0; pos <= text.size(); ++pos) {
      EXPECT_EQ(StartsCharacter(text, pos), starts[pos])
          << pos << " in " << testing::PrintToString(text);
    }
  }
}

TEST(ReplaceAll, CaseRulesAndNoRescan) {
  EXPECT_EQ(ReplaceAll("aXbxc", "x", "-", true), "a-b-c");
  EXPECT_EQ(ReplaceAll("aXbxc", "x", "-", false), "aXb-c");
  EXPECT_EQ(ReplaceAll("abc", "", "-", false), "abc");
  EXPECT_EQ(ReplaceAll("aa", "a", "aa", false), "aaaa");
  EXPECT_EQ(ReplaceAll("aaa", "aa", "b", false), "ba");
  EXPECT_EQ(ReplaceAll("", "a", "b", false), "");
}

TEST(ReplaceAll, SkipsTrailBytesAndRestartsClassificationAfterEachMatch) {
  EXPECT_EQ(ReplaceAll("\x83\x40@", "@", "!", false), "\x83\x40!");
  // Ignoring case folds single-byte letters only: 0x83 0x41 and 0x83 0x61 are two different
  // characters whose trail bytes happen to be "A" and "a".
  EXPECT_EQ(ReplaceAll("\x83\x61"
                       "a",
                       "A", "-", true),
            "\x83\x61-");
  EXPECT_EQ(ReplaceAll("\x83\x61\x83\x41", "\x83\x41", "-", true), "\x83\x61-");
  EXPECT_EQ(ReplaceAll("\x83\x41\x61\x83\x61", "\x83\x41\x41", "-", true), "-\x83\x61");
  // After a match the rest is a fresh string: a trail byte left behind is classified anew.
  EXPECT_EQ(ReplaceAll("a\x83@@", "a\x83", "", false), "@@");
}

TEST(NthField, CountsFromOne) {
  struct Case {
    int n;
    const char* want;
  } cases[] = {{0, ""}, {-1, ""}, {1, "a"}, {2, "b"}, {3, ""}, {4, "c"}, {5, ""}};
  for (const auto& c : cases) {
    EXPECT_EQ(NthField("a,b,,c", c.n, ","), c.want) << "n=" << c.n;
  }
  EXPECT_EQ(NthField("abc", 1, ","), "abc");
  EXPECT_EQ(NthField("a$$b", 2, "$$"), "b");
}

TEST(ToIntOrZero, AcceptedFormsAndLimits) {
  struct Case {
    const char* text;
    int32_t want;
  } cases[] = {
      {"12", 12},
      {"  12", 12},
      {"+7", 7},
      {"-7", -7},
      {"", 0},
      {"1a", 0},
      {"12 ", 0},
      {"-", 0},
      {"$", 0},
      {"0x", 0},
      {"$10", 16},
      {"x1f", 31},
      {"X1F", 31},
      {"0x10", 16},
      {"0X10", 16},
      {"-$10", -16},
      {"$FFFFFFFF", -1},
      {"$00000000FF", 255},
      {"$100000000", 0},
      {"2147483647", 2147483647},
      {"2147483648", 0},
      {"-2147483649", 0},
      {"99999999999999999999", 0},
      {"\t5", 0},
      {"0", 0},
      {"007", 7},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ToIntOrZero(c.text), c.want) << "text=" << c.text;
  }
  EXPECT_EQ(ToIntOrZero("-2147483648"), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(ToIntOrZero("$80000000"), std::numeric_limits<int32_t>::min());
}

TEST(PadToTabWidth, SmallestMultipleAboveLongest) {
  struct Case {
    size_t longest;
    size_t width;
  } cases[] = {{15, 16}, {16, 20}, {12, 16}, {0, 4}};
  for (const auto& c : cases) {
    std::vector<SjisString> strings = {SjisString(c.longest, 'x'), "a", ""};
    PadToTabWidth(strings, 4);
    for (const auto& s : strings) EXPECT_EQ(s.size(), c.width) << "longest=" << c.longest;
    EXPECT_EQ(strings[1], "a" + SjisString(c.width - 1, ' '));
  }
  std::vector<SjisString> unchanged = {"ab"};
  PadToTabWidth(unchanged, 0);
  PadToTabWidth(unchanged, -3);
  EXPECT_EQ(unchanged[0], "ab");
}

TEST(Trim, BlanksAreBytesUpToSpace) {
  EXPECT_EQ(Trim(" \t\x01 a b \r\n"), "a b");
  EXPECT_EQ(TrimLeft("  a "), "a ");
  EXPECT_EQ(TrimRight("  a "), "  a");
  // The ideographic space (0x81 0x40) is no blank.
  EXPECT_EQ(Trim("\x81\x40"
                 "a"),
            "\x81\x40"
            "a");
}

}  // namespace
}  // namespace qb
