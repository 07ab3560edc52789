#include "channel/VariantSelections.h"

namespace qo {

void VariantsJXO(Model&, Prompt&) {}
void RaschElJXO(Model&, Prompt&, std::uint8_t) {}

} // namespace qo
