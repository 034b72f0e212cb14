#include "engine/lines/case_maker.h"

#include <gtest/gtest.h>

#include "settings/typ_ini.h"
#include "tests/support/sjis_text.h"

namespace qb {
namespace {

using test::Sjis;

class CaseMakerTest : public ::testing::Test {
 protected:
  TypIni ini;
};

TEST_F(CaseMakerTest, OneCasePerConstWithCommentsInOneColumn) {
  const std::string_view text =
      "Public Const KBN_A As Integer = 1 ' new\r\n"
      "Public Const KBN_BB As Integer = 2 ' changed\r\n"
      "Dim x As Integer\r\n"
      "Const KBN_C = 3\r\n";
  EXPECT_EQ(CaseMaker(text, ini),
            "    Select Case KBN\r\n"
            "        Case KBN_A      ' new\r\n"
            "        Case KBN_BB     ' changed\r\n"
            "        Case KBN_C      \r\n"
            "    End Select\r\n");
}

TEST_F(CaseMakerTest, DeclarationsAndIndentation) {
  struct Case {
    int32_t step;
    std::string text;
    std::string want;
  } cases[] = {
      {4, "Const X", "    Select Case KBN\r\n        Case X  \r\n    End Select\r\n"},
      {4, "Private Const ", "    Select Case KBN\r\n        Case    \r\n    End Select\r\n"},
      {4, "' Const OLD = 9", "    Select Case KBN\r\n        Case OLD    \r\n    End Select\r\n"},
      {0, "Const A = 1 ' x", "Select Case KBN\r\nCase A ' x\r\nEnd Select\r\n"},
      {-3, "Const A = 1 ' x\r\nConst BB",
       "Select Case KBN\r\nCase A ' x\r\nCase BB\r\nEnd Select\r\n"},
      {2, "Const A ' x", "  Select Case KBN\r\n    Case A  ' x\r\n  End Select\r\n"},
      // The comment is the rest from the first mark on, wherever it stands.
      {0, "Const A='q' ' x", "Select Case KBN\r\nCase A='q' 'q' ' x\r\nEnd Select\r\n"},
      // Widths count bytes: the two-character name is four bytes.
      {4, Sjis("Const 区分 ' k\r\nConst B ' b"),
       Sjis("    Select Case KBN\r\n        Case 区分   ' k\r\n"
            "        Case B      ' b\r\n    End Select\r\n")},
  };
  for (const auto& c : cases) {
    ini.BeforePlusCnt = c.step;
    EXPECT_EQ(CaseMaker(c.text, ini), c.want) << "n=" << c.step << " text=" << c.text;
  }
}

TEST_F(CaseMakerTest, NoDeclarationGivesTheEmptyText) {
  for (std::string_view text : {"", "const A = 1", "Public Const\r\nConstA", "\r\n"}) {
    EXPECT_EQ(CaseMaker(text, ini), "") << text;
  }
}

TEST_F(CaseMakerTest, SpaceAndMarkAreFoundCharacterWise) {
  ini.BeforePlusCnt = 0;
  // The space and the mark behind the lead byte 0x83 are its trail bytes, not separators.
  EXPECT_EQ(CaseMaker("Const A\x83 B\x83'", ini),
            "Select Case KBN\r\nCase A\x83 B\x83'\r\nEnd Select\r\n");
}

}  // namespace
}  // namespace qb
