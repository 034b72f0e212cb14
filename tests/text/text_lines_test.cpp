#include "text/text_lines.h"

#include <gtest/gtest.h>

#include <random>

#include "engine/lines/connect_sql.h"

namespace qb {
namespace {

using Lines = std::vector<SjisString>;

TEST(SplitLines, CrLfLoneLfAndLoneCrEachEndALine) {
  struct Case {
    const char* text;
    Lines want;
  } cases[] = {
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\r\n\r\n", {"a", ""}},
      {"a", {"a"}},
      {"\r\n", {""}},
      {"\n", {""}},
      {"\r", {""}},
      {"", {}},
      {"a\r\n\r\nb", {"a", "", "b"}},
      {"a\nb\n", {"a", "b"}},
      {"a\rb", {"a", "b"}},
      {"a\n\nb", {"a", "", "b"}},
      {"a\r\r\nb", {"a", "", "b"}},  // a lone CR, then CR LF
      {"a\n\rb", {"a", "", "b"}},    // LF then CR is two line ends
      {"x\r\ny\nz\rw", {"x", "y", "z", "w"}},
      {"\x83\x40\n\x81\x5c\r", {"\x83\x40", "\x81\x5c"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SplitLines(c.text), c.want) << "text=" << c.text;
  }
}

// The line ends are looked for many bytes at a time: each kind at every place in a block and
// across its end, and lines that end without one.
TEST(SplitLines, LineEndsAnywhereInLongLines) {
  for (const char* end : {"\r\n", "\n", "\r"}) {
    for (size_t n = 0; n < 70; ++n) {
      const std::string a(n, 'a'), b(70 - n, '\xfc');
      EXPECT_EQ(SplitLines(a + end + b), (n == 70 ? Lines{a} : Lines{a, b})) << n;
      EXPECT_EQ(SplitLines(a + end + end + b + end), (Lines{a, "", b})) << n;
    }
  }
}

// The count, made without splitting, of texts of every length made of line-end bytes and others
// (some long enough to count in several rounds).
TEST(CountLines, CountsWhatSplitLinesMakes) {
  std::mt19937 random(3);
  for (int round = 0; round < 3000; ++round) {
    std::string text(round % 50 == 0 ? 9000 + random() % 100 : random() % 70, 'a');
    for (char& c : text) c = "\r\na"[random() % 3];
    const Lines lines = SplitLines(text);
    size_t bytes = 0;
    for (const SjisString& line : lines) bytes += line.size();
    const LineCount count = CountLines(text);
    ASSERT_EQ(count.lines, lines.size()) << testing::PrintToString(text);
    ASSERT_EQ(count.bytes, bytes) << testing::PrintToString(text);
  }
}

TEST(LinesToText, EveryLineEndsWithCrLf) {
  EXPECT_EQ(LinesToText({"a", ""}), "a\r\n\r\n");
  EXPECT_EQ(LinesToText({}), "");
}

TEST(ConnectSQL, JoinsLinesWithNothingBetween) {
  EXPECT_EQ(ConnectSQL("SELECT *\r\n  FROM T\r\n"), "SELECT *  FROM T");
  EXPECT_EQ(ConnectSQL(""), "");
  EXPECT_EQ(ConnectSQL("a\rb\nc"), "abc");
}

}  // namespace
}  // namespace qb
