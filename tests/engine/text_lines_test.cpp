#include "engine/text_lines.h"

#include <gtest/gtest.h>

#include "engine/connect_sql.h"

namespace qb {
namespace {

using Lines = std::vector<SjisString>;

TEST(SplitLines, CrEndsLinesLfIsDropped) {
  struct Case {
    const char* text;
    Lines want;
  } cases[] = {
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\r\n\r\n", {"a", ""}},
      {"a", {"a"}},
      {"\r\n", {""}},
      {"", {}},
      {"a\r\n\r\nb", {"a", "", "b"}},
      {"a\nb", {"ab"}},
      {"a\rb", {"a", "b"}},
      {"\n", {}},
  };
  for (const auto& c : cases) {
    TextLines = {"left", "over"};
    SplitLines(c.text);
    EXPECT_EQ(TextLines, c.want) << "text=" << c.text;
  }
}

TEST(LinesToText, EveryLineEndsWithCrLf) {
  TextLines = {"a", ""};
  EXPECT_EQ(LinesToText(), "a\r\n\r\n");
  TextLines.clear();
  EXPECT_EQ(LinesToText(), "");
}

TEST(ConnectSQL, JoinsLinesWithNothingBetween) {
  EXPECT_EQ(ConnectSQL("SELECT *\r\n  FROM T\r\n"), "SELECT *  FROM T");
  EXPECT_EQ(ConnectSQL(""), "");
  EXPECT_EQ(ConnectSQL("a\rb\nc"), "abc");
}

}  // namespace
}  // namespace qb
