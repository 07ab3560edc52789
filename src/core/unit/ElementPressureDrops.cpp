#include "unit/ElementPressureDrops.h"

namespace qo {

void dPElementsKan(Model&) {}

} // namespace qo
