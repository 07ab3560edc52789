#pragma once
// Variant selections of the channel, mini-supply, roof-fan and compact
// families that the calculation run calls. The compact units' selection
// comes with their variant tables; until then it lists nothing and leaves
// the results as the run's invalidation left them.
#include <cstdint>

#include "model/Model.h"
#include "platform/Prompt.h"

namespace qo {

// Insulated compact units: the variants of stream CurSide in its variant
// table; sets CalcOk (0 when none was found).
void VariantsJXO(Model& m, Prompt& prompt);
// Duct lines (families 1, 3, 6, 7): the variants of the loaded series in
// List2 (at most 30), appended to those of the round pass of a combined run
// (RoundVarCount); reports and shows the first variant, except after the
// round pass of a combined run, whose rectangular pass reports for both.
void ChanSelect(Model& m, Prompt& prompt);
// Mini supply units (family 2) and roof fans (family 4): the matching models
// in List2; reports and shows the first.
void FanSelCat10(Model& m, Prompt& prompt);
void FanSelRoof(Model& m, Prompt& prompt);
// Insulated compact units: the elements of section i with their checks.
void RaschElJXO(Model& m, Prompt& prompt, std::uint8_t i);

} // namespace qo
