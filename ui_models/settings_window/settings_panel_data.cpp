#include "ui_models/settings_window/settings_panel_data.h"

#include <string>

#include "text/text_helpers.h"

namespace qb {

namespace {

int32_t PositiveOr(const SjisString& text, int32_t fallback) {
  int32_t value = ToIntOrZero(text);
  return value > 0 ? value : fallback;
}

}  // namespace

SqlPanelData SqlPanelFromIni(const TypIni& ini) {
  SqlPanelData d;
  d.HensuString = ini.Hensu;
  d.DainyuString = ini.Dainyu;
  d.KugiriString = ini.Kugiri;
  d.RenketsuString = ini.Renketsu;
  d.LastString = ini.Last;
  d.IndentCnt = std::to_string(ini.IndentCnt);
  d.KyoseiKaigyo = ini.KyoseiKaigyo;
  d.FirstLineNull = ini.FirstLineNull;
  d.PlusLastSpace = ini.PlusLastSpace;
  d.LastKanma = ini.LastKanma;
  d.ToUpper = ini.ToUpper;
  d.AutoKaigyo = ini.AutoKaigyo;
  d.AddSpaceAS = ini.AddSpaceAS;
  d.MaxKetasuAS = std::to_string(ini.MaxKetasuAS);
  d.Escape = ini.Escape;
  return d;
}

void SqlPanelToIni(const SqlPanelData& d, TypIni& ini) {
  ini.Hensu = d.HensuString;
  ini.Dainyu = d.DainyuString;
  ini.Kugiri = d.KugiriString;
  ini.Renketsu = d.RenketsuString;
  ini.Last = d.LastString;
  ini.KyoseiKaigyo = d.KyoseiKaigyo;
  ini.FirstLineNull = d.FirstLineNull;
  ini.PlusLastSpace = d.PlusLastSpace;
  ini.LastKanma = d.LastKanma;
  ini.ToUpper = d.ToUpper;
  ini.AutoKaigyo = d.AutoKaigyo;
  ini.AddSpaceAS = d.AddSpaceAS;
  ini.IndentCnt = PositiveOr(d.IndentCnt, kDefaultIndentCnt);
  ini.MaxKetasuAS = PositiveOr(d.MaxKetasuAS, kDefaultMaxKetasuAS);
  ini.Escape = d.Escape;
}

OtherPanelData OtherPanelFromIni(const TypIni& ini) {
  OtherPanelData d;
  d.ChangeString = ini.Change;
  d.CommentString = ini.Comment;
  d.CommentBefore = ini.CommentBefore;
  d.CommentAfter = ini.CommentAfter;
  d.PosString1 = ini.Pos;
  d.PosString2 = ini.Pos2;
  d.BeforePlusCnt = std::to_string(ini.BeforePlusCnt);
  return d;
}

void OtherPanelToIni(const OtherPanelData& d, TypIni& ini) {
  ini.Comment = d.CommentString;
  ini.Change = d.ChangeString;
  ini.Pos = d.PosString1;
  ini.Pos2 = d.PosString2;
  ini.CommentBefore = d.CommentBefore;
  ini.CommentAfter = d.CommentAfter;
  int32_t plus = ToIntOrZero(d.BeforePlusCnt);
  ini.BeforePlusCnt = plus < 0 ? 0 : plus;
}

}  // namespace qb
