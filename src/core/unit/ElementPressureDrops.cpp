#include "unit/ElementPressureDrops.h"

namespace qo {

void dPElementsJXO(Model&, float) {}


} // namespace qo
