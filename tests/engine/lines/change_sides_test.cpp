#include "engine/lines/change_sides.h"

#include <gtest/gtest.h>

#include "settings/typ_ini.h"

namespace qb {
namespace {

class ChangeSidesTest : public ::testing::Test {
 protected:
  TypIni ini;
};

TEST_F(ChangeSidesTest, SwapsOperandsAndKeepsTheSpacing) {
  struct Case {
    std::string_view line;
    std::string_view want;
  } cases[] = {
      {"a=b", "b=a"},
      {"    a = b  ' note", "    b = a  ' note"},
      {"  x = y   ' c", "  y = x   ' c"},
      {"a = b = c", "b = c = a"},  // only the first judgement string splits
      {"no judgement here", "no judgement here"},
      {"a = b ", "b = a "},
      {"\ta\t=\tb", " b = a"},  // blanks other than spaces come back as spaces
      {"  = b", "  b  = "},     // a blank left side counts as leading and as trailing blanks
      {"a =", " =a"},
      // Two spaces right after the judgement string are spacing, not the start of a comment.
      {"a =  b", "b =  a"},
      {"a =  b  ' c", "b =  a  ' c"},
  };
  for (const auto& c : cases) {
    SjisString want = SjisString(c.want) + "\r\n";
    EXPECT_EQ(ChangeSides(c.line, ini), want) << "line=" << c.line;
  }
}

TEST_F(ChangeSidesTest, JudgementStringIsTakenAsItStands) {
  struct Case {
    const char* judge;
    std::string_view text;
    std::string_view want;
  } cases[] = {
      {"<>", "x <> y\r\nz = 1", "y <> x\r\nz = 1\r\n"},
      {" = ", "a = b\r\na=b", "b = a\r\na=b\r\n"},  // not trimmed
      {"", "a = b\r\nc", "a = b\r\nc\r\n"},
      // "@" is the trail byte of the first character: only the second "@" splits.
      {"@", "\x83\x40 @ b", "b @ \x83\x40\r\n"},
  };
  for (const auto& c : cases) {
    ini.Change = c.judge;
    EXPECT_EQ(ChangeSides(c.text, ini), c.want) << "judge=" << c.judge;
  }
}

TEST_F(ChangeSidesTest, CommentPairIsSearchedCharacterWise) {
  // The space behind the lead byte 0x83 is its trail byte, so no pair of spaces starts there.
  EXPECT_EQ(ChangeSides("a = \x83  b", ini), "\x83  b = a\r\n");
}

}  // namespace
}  // namespace qb
