#include "channel/RaschTeplo.h"

namespace qo {

void RaschTeplo(Model&, Prompt&) {}

} // namespace qo
