#include "settings/typ_ini.h"

namespace qb {

TypIni Ini;

}  // namespace qb
