#pragma once
// The element calculation of one section of an insulated compact unit.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "model/Model.h"
#include "platform/Prompt.h"

namespace qo {

// The electric-heater power steps of compact size `chanSize` as the messages
// list them ("7.5, 15, 22.5"); empty for a size without steps.
std::string ElectricHeaterSteps(std::uint8_t chanSize);

// The air flow, m3/h, that a compact unit's elements of circuit `side` work
// at: the flow its fan runs at (that of the variant shown, or of the one a
// selection weighs); the entered flow while the circuit has none.
float CompactWorkingFlow(const Model& m, std::size_t side);

// RaschElJXO: the heaters, coolers, heat recovery or mixing of section
// `section` of a compact unit, when the section is on the current side, at
// the unit size ChanSize and the side's working flow (CompactWorkingFlow).
// Within a run (InCalc not 0) a water heater's rows and an electric heater's
// stage are decided at that flow; outside it the rows stay, and the stage
// while it covers the need. Loads kW, temperatures degC, water flows m3/h,
// water drops kPa, Kv m3/h, efficiencies %. No failure of an earlier
// calculation stays with the element worked out. It leaves a project being read, a
// one-section unit (unless an A1 block) and a run between candidates (InCalc
// 1 with CalcOk 0) alone. The supply temperature after a heat-recovery or
// mixing section is kept in TCarry for a later heater (with the settings'
// carry-over box). A failed element has its dependent results cleared
// (water flow, water drop and Kv of a coil; the efficiency of a heat
// recovery, whose supply air then leaves at the outdoor temperature) and its
// section flagged (SecFlagK); once the side lists a variant and no run is in
// progress, the failure is reported by its kind and the status shows the
// element problem. Temperatures beyond any box's range, and a cooler whose
// outlet lies above its inlet, fail with the general coil message.
void RaschElJXO(Model& m, Prompt& prompt, std::uint8_t section);

// Every section of a compact unit worked out as a run works it out, with the
// fan of the current side running at `flow` (m3/h): the water heaters' rows
// and the electric heaters' stages are decided at that flow. True when what
// the section drops read of the elements changed (CompactDropInputs).
bool CompactElementsAt(Model& m, Prompt& prompt, float flow);

// The duty of a chosen compact variant with its heaters' rows and stages
// decided at the flow it runs at: `duty` works the duty out with the
// elements as they stand and gives its flow (m3/h); while the drops' inputs
// change at that flow, the elements are worked out there and the duty
// again. An element whose change moves the duty so that the new duty asks
// for what it had is left, after two such passes, as its last duty was
// worked out with.
void SettleHeatersAtTheDuty(Model& m, Prompt& prompt, const std::function<float()>& duty);

} // namespace qo
