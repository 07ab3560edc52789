#include "shell/NeighbourStandIns.h"

namespace qo {

void GridUnitT8(Model&) {}

} // namespace qo
