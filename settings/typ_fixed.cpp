#include "settings/typ_fixed.h"

namespace qb {

std::vector<TypFixed> FixedItems;
TypFixed FixedEdit;

}  // namespace qb
