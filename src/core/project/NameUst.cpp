#include "project/NameUst.h"

namespace qo {

void NameUst(Model&) {}

} // namespace qo
