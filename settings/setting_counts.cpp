#include "settings/setting_counts.h"

#include <algorithm>

namespace qb {

int32_t ClampCount(int32_t value, CountRange range) {
  return std::clamp(value, range.min, range.max);
}

int32_t IndentCntInUse(const TypIni& ini) {
  return ClampCount(ini.IndentCnt, kIndentCntRange);
}

int32_t MaxKetasuASInUse(const TypIni& ini) {
  return ClampCount(ini.MaxKetasuAS, kMaxKetasuASRange);
}

int32_t BeforePlusCntInUse(const TypIni& ini) {
  return ClampCount(ini.BeforePlusCnt, kBeforePlusCntRange);
}

}  // namespace qb
