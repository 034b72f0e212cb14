#include "ui_models/settings_window/settings_panel_data.h"

#include <gtest/gtest.h>

namespace qb {
namespace {

TEST(SqlPanelData, RoundTripKeepsEverySetting) {
  TypIni ini;
  ini.Hensu = "s";
  ini.Last = ";";
  ini.KyoseiKaigyo = true;
  ini.ToUpper = false;
  ini.IndentCnt = 150;  // more digits than the box takes: shown and stored unchanged
  ini.MaxKetasuAS = 1234;
  ini.Escape = EscapeStyle::Backslash;
  TypIni back;
  SqlPanelToIni(SqlPanelFromIni(ini), back);
  EXPECT_EQ(back, ini);
  EXPECT_EQ(SqlPanelFromIni(ini).IndentCnt, "150");
}

TEST(SqlPanelData, NumbersThatAreNotPositiveFallBackToTheDefaults) {
  struct Case {
    const char* text;
    int32_t indent, ketasu;
  };
  const Case cases[] = {
      {"0", 4, 80}, {"-1", 4, 80}, {"ab", 4, 80},          {"", 4, 80},
      {"7", 7, 7},  {" 9", 9, 9},  {"99999999999", 4, 80},  // beyond 32 bits: no number
  };
  for (const auto& c : cases) {
    SqlPanelData d = SqlPanelFromIni(TypIni{});
    d.IndentCnt = d.MaxKetasuAS = c.text;
    TypIni ini;
    ini.IndentCnt = ini.MaxKetasuAS = 55;
    SqlPanelToIni(d, ini);
    EXPECT_EQ(ini.IndentCnt, c.indent) << c.text;
    EXPECT_EQ(ini.MaxKetasuAS, c.ketasu) << c.text;
  }
}

TEST(SqlPanelData, StringsAreStoredAsTyped) {
  SqlPanelData d = SqlPanelFromIni(TypIni{});
  d.HensuString = "";
  d.KugiriString = "  '  ";
  TypIni ini;
  SqlPanelToIni(d, ini);
  EXPECT_EQ(ini.Hensu, "");
  EXPECT_EQ(ini.Kugiri, "  '  ");
}

TEST(OtherPanelData, BeforePlusCntKeepsZeroAndStoresZeroForNegatives) {
  struct Case {
    const char* text;
    int32_t stored;
  };
  const Case cases[] = {{"0", 0}, {"-1", 0}, {"x", 0}, {"12", 12}, {"-2147483648", 0}};
  for (const auto& c : cases) {
    OtherPanelData d = OtherPanelFromIni(TypIni{});
    d.BeforePlusCnt = c.text;
    TypIni ini;
    OtherPanelToIni(d, ini);
    EXPECT_EQ(ini.BeforePlusCnt, c.stored) << c.text;
  }
}

TEST(OtherPanelData, RoundTripAndOnlyItsFields) {
  TypIni ini;
  ini.Comment = "//";
  ini.Change = "";
  ini.Pos2 = "\x81\x40";  // full-width blank
  ini.CommentAfter = true;
  ini.BeforePlusCnt = 8;
  OtherPanelData d = OtherPanelFromIni(ini);
  TypIni back;
  back.Hensu = "untouched";
  OtherPanelToIni(d, back);
  EXPECT_EQ(back.Comment, "//");
  EXPECT_EQ(back.Change, "");
  EXPECT_EQ(back.Pos2, "\x81\x40");
  EXPECT_TRUE(back.CommentAfter);
  EXPECT_EQ(back.BeforePlusCnt, 8);
  EXPECT_EQ(back.Hensu, "untouched");
  EXPECT_EQ(back.TeikeiMenu, TypIni{}.TeikeiMenu) << "the hot-key rows are stored by the list";
}

}  // namespace
}  // namespace qb
