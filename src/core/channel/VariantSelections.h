#pragma once
// Variant selections of the channel, mini-supply, roof-fan and compact
// families that the calculation run calls (channel/ChannelSelection,
// channel/SingleFanSelection, channel/CompactVariants).
#include <cstdint>

#include "model/Model.h"
#include "platform/Prompt.h"

namespace qo {

// Insulated compact units: every fan of the series that serves stream
// CurSide (flow range, size, face velocities, recovery), its duty point at
// the motor speed or, failing that, with speed regulation, listed in the
// stream's variant table (designation, shaft power kW, outlet sound dB(A))
// when, once chosen, it runs within the compact units' deviations of the
// entered flow, or, speed-regulated, at the entered flow,
// with the motor-speed variants before the regulated ones of a size; the
// exhaust stream takes only fans of the supply's size. Sets CalcOk (0 when
// none was found) and advances ProgressBar1 over the candidates.
void VariantsJXO(Model& m, Prompt& prompt);
// Duct lines (families 1, 3, 6, 7): the variants of the loaded series in
// List2 (at most 30), appended to those of the round pass of a combined run
// (RoundVarCount); reports and shows the first variant, except after the
// round pass of a combined run, whose rectangular pass reports for both.
// A combined run is one whose duct shape (ChanMode, set by the run) is both.
void ChanSelect(Model& m, Prompt& prompt);
// Mini supply units (family 2) and roof fans (family 4): the matching models
// in List2; reports and shows the first. A model whose fan curve record the
// catalogue does not hold is reported by name, and nothing is listed.
void FanSelCat10(Model& m, Prompt& prompt);
void FanSelRoof(Model& m, Prompt& prompt);

} // namespace qo
