#include "unit/ChannelTables.h"

namespace qo {

// Calling any of the three table routines changes neither the model nor the prompt.
void GridUnitT136(Model&, Prompt&) {}
void GridUnitT7(Model&, Prompt&) {}
void FanGridT24(Model&) {}

} // namespace qo
