#include "properties/CompactElements.h"

namespace qo {

void RaschElJXO(Model&, Prompt&, std::uint8_t) {}

} // namespace qo
