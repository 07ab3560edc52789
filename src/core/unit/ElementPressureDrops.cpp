#include "unit/ElementPressureDrops.h"

namespace qo {

void dPElementsKan(Model&) {}
void dPElementsJXO(Model&, float) {}

} // namespace qo
