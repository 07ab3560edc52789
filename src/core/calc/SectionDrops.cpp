#include "calc/SectionDrops.h"

namespace qo {

void QO_AD(Model&) {}
void dPQO(Model&, std::uint8_t) {}

} // namespace qo
