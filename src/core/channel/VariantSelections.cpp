/*
 * Each of these selections returns at once, leaving the model unchanged.
 */
#include "channel/VariantSelections.h"

namespace qo {

void ChanSelect(Model&, Prompt&) {}
void FanSelCat10(Model&, Prompt&) {}
void FanSelRoof(Model&, Prompt&) {}

} // namespace qo
