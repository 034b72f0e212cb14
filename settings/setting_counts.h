// The counts of the settings as the routines use them.
//
// The settings file may hold any 32-bit number, and a count of two billion spaces runs any
// routine out of memory. Each count is therefore taken, where it is used, into the range of the
// numbers its field in the settings window can hold as typed (two or three characters, a minus
// sign included); inside that range every value means what it always meant. The record itself
// keeps the value as read, so that the file is written back as it was.
#pragma once

#include <cstdint>

#include "settings/typ_ini.h"

namespace qb {

struct CountRange {
  int32_t min;
  int32_t max;
};

inline constexpr CountRange kIndentCntRange{-9, 99};      // two characters
inline constexpr CountRange kMaxKetasuASRange{-99, 999};  // three characters
inline constexpr CountRange kBeforePlusCntRange{-9, 99};  // two characters

int32_t ClampCount(int32_t value, CountRange range);

int32_t IndentCntInUse(const TypIni& ini);
int32_t MaxKetasuASInUse(const TypIni& ini);
int32_t BeforePlusCntInUse(const TypIni& ini);

}  // namespace qb
