// What the SQL and Other settings pages show, as plain records: filled from the settings when a
// page is first shown, copied back every time it is hidden. Number fields travel as the text in
// their edit boxes, so that what the user typed is judged only when it is stored.
#pragma once

#include "settings/typ_ini.h"
#include "text/sjis.h"

namespace qb {

struct SqlPanelData {
  SjisString HensuString;
  SjisString DainyuString;
  SjisString KugiriString;
  SjisString RenketsuString;
  SjisString LastString;
  SjisString IndentCnt;  // edit text
  bool KyoseiKaigyo = false;
  bool FirstLineNull = false;
  bool PlusLastSpace = false;
  bool LastKanma = false;
  bool ToUpper = false;
  bool AutoKaigyo = false;
  bool AddSpaceAS = false;
  SjisString MaxKetasuAS;  // edit text
  EscapeStyle Escape = EscapeStyle::None;

  bool operator==(const SqlPanelData&) const = default;
};

struct OtherPanelData {
  SjisString ChangeString;
  SjisString CommentString;
  bool CommentBefore = false;
  bool CommentAfter = false;
  SjisString PosString1;
  SjisString PosString2;
  SjisString BeforePlusCnt;  // edit text

  bool operator==(const OtherPanelData&) const = default;
};

SqlPanelData SqlPanelFromIni(const TypIni& ini);
// Strings as typed; IndentCnt and MaxKetasuAS fall back to their defaults unless the text is a
// positive whole number.
void SqlPanelToIni(const SqlPanelData& data, TypIni& ini);

OtherPanelData OtherPanelFromIni(const TypIni& ini);
// Strings as typed; BeforePlusCnt is the parsed number, 0 when that is negative (or no number).
void OtherPanelToIni(const OtherPanelData& data, TypIni& ini);

}  // namespace qb
