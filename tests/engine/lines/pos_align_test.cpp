#include "engine/lines/pos_align.h"

#include <gtest/gtest.h>

#include "settings/typ_ini.h"

namespace qb {
namespace {

class PosAlignTest : public ::testing::Test {
 protected:
  TypIni ini;
};

TEST_F(PosAlignTest, AlignsCommentsWithTheDefaults) {
  const std::string_view text =
      "Dim a As Integer ' count\r\n"
      "Dim name As String   ' user name\r\n"
      "x = 1\r\n";
  EXPECT_EQ(PosAlign(text, ini),
            "Dim a As Integer    ' count     \r\n"
            "Dim name As String  ' user name \r\n"
            "x = 1               \r\n");
}

TEST_F(PosAlignTest, FewerThanTwoLinesComeBackUnchanged) {
  for (std::string_view text : {"", "a   ' x", "a   ' x\r\n", "a   ' x\n", "a   ' x\r"}) {
    EXPECT_EQ(PosAlign(text, ini), text);
  }
}

TEST_F(PosAlignTest, ColumnsForEachCombinationOfStrings) {
  struct Case {
    const char* first;
    const char* second;
    int32_t tabWidth;
    std::string_view text;
    std::string_view want;
  } cases[] = {
      // Both strings: before the first, from the first up to the second, from the second on.
      {"As", "'", 4, "Dim a As Long ' x\r\nDim bb As String ' y",
       "Dim a   As Long     ' x\r\nDim bb  As String   ' y\r\n"},
      // A line with the second string only has an empty first column.
      {"=", "'", 4, "a = 1 ' x\r\nb ' y", "a   = 1 ' x\r\n    b   ' y\r\n"},
      // A line that begins with the mark moves it to the column of the others.
      {"'", "", 4, "' c\r\nabc ' d", "    ' c \r\nabc ' d \r\n"},
      // No strings: every line that is not blank is filled to the common width.
      {"", "", 4, "ab\r\n\r\n \t \r\nabcde", "ab      \r\n\r\n\r\nabcde   \r\n"},
      // No filling: only the blanks before the strings go.
      {"'", "", 0, "a   ' x\r\nbb ' y\r\nc  ", "a' x\r\nbb' y\r\nc  \r\n"},
      {"'", "//", -4, "a  ' x  // y\r\nb\t// z", "a' x// y\r\nb// z\r\n"},
      // Widths count bytes; "@" as the trail byte of the first character is not a mark.
      {"@", "", 4, "\x83\x40 @ x\r\nab @ y", "\x83\x40  @ x \r\nab  @ y \r\n"},
      {"@", "", 4, "\x83\x40\r\nab @ y", "\x83\x40  \r\nab  @ y \r\n"},
  };
  for (const auto& c : cases) {
    ini.Pos = c.first;
    ini.Pos2 = c.second;
    ini.BeforePlusCnt = c.tabWidth;
    EXPECT_EQ(PosAlign(c.text, ini), c.want)
        << "first=" << c.first << " second=" << c.second << " n=" << c.tabWidth;
  }
}

TEST_F(PosAlignTest, BlankColumnsAreClearedOnlyBehindTheLastNonBlankOne) {
  ini.Pos = "'";
  ini.Pos2 = "//";
  // Line 2 has only the second string: its first column stays as fill before it. Line 3 is
  // blank and comes back empty.
  EXPECT_EQ(PosAlign("a ' b // c\r\nd // e\r\n  ", ini),
            "a   ' b // c\r\n"
            "    d   // e\r\n"
            "\r\n");
}

}  // namespace
}  // namespace qb
