// The code profiles in the settings file: section Profiles holds the current profile's name and
// every profile; section SQL holds the current values, with the key Escape beside the old ones.
//
//   [Profiles]
//   Current=C#
//   Count=8
//   1Name=VB.NET/VBA
//   1Hensu=StrSQL      (and so on: Dainyu, Kugiri, Renketsu, Last, FirstLineNull, PlusLastSpace,
//                       LastKanma, BeforePlusCnt, Escape)
//
// Older versions keep section Profiles as a foreign section and drop the key Escape.
#pragma once

#include <string>
#include <string_view>

#include "settings/typ_ini.h"

namespace qb {

inline constexpr std::string_view kProfilesSection = "Profiles";

// Sets ini.Escape, ini.Profile and ini.Profiles from the file, whose other values ini already
// holds; the SQL values win over the current profile's stored entry, which an older version may
// have left behind, and a file without section SQL takes the current values from the entry. The
// escape style, when the key Escape is absent or unreadable, is the stored current profile's;
// failing that, None for a file with section SQL (written before there were escape styles, so it
// behaves as it always did), else the default.
void ReadProfiles(std::string_view fileBytes, TypIni& ini);

// The key Escape of section SQL.
void AppendSqlProfileKeys(std::string& out, const TypIni& ini);
// Section Profiles, its header and closing empty line included.
void AppendProfilesSection(std::string& out, const TypIni& ini);

}  // namespace qb
