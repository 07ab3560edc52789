#include "unit/Designation.h"

namespace qo {

void NameUst(Model&) {}

} // namespace qo
