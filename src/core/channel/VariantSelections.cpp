#include "channel/VariantSelections.h"

namespace qo {

void VariantsJXO(Model&, Prompt&) {}
void ChanSelect(Model&, Prompt&) {}
void FanSelCat10(Model&, Prompt&) {}
void FanSelRoof(Model&, Prompt&) {}
void DuctVariant(Model&) {}
void RaschElJXO(Model&, Prompt&, std::uint8_t) {}
std::uint8_t chkMix(Model&, Prompt&) { return 1; }

} // namespace qo
