#include "engine/clip_data.h"

namespace qb {

TypData ClipData;

}  // namespace qb
