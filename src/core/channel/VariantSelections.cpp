#include "channel/VariantSelections.h"

namespace qo {

void VariantsJXO(Model&, Prompt&) {}
void ChanSelect(Model&, Prompt&) {}
void FanSelCat10(Model&, Prompt&) {}
void FanSelRoof(Model&, Prompt&) {}
void RaschElJXO(Model&, Prompt&, std::uint8_t) {}

} // namespace qo
