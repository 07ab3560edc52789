#pragma once
// Calculate: the air-treatment chain of the section properties window. It
// carries the air state through every element of the unit in section order
// (heaters, coolers, mixing, heat recovery, spray humidifier, size variants),
// reruns itself for the automatic humidification, then refreshes the section
// pressure drops, the element page and the unit designation.
#include <cstdint>
#include <functional>

#include "model/Model.h"
#include "platform/Prompt.h"

namespace qo {

// Operations of other parts of the program that the chain runs at its end.
// An empty entry is skipped.
struct CalculateHooks {
    std::function<void(Model&)> SectionDrops;              // QO_AD, then dPQO(0) and dPQO(1)
    std::function<void(Model&)> ElementPage;               // the element page of the current section (Combo7_Click)
    std::function<void(Model&)> NameUst;                   // the unit designation
    std::function<void(Model&, std::uint8_t)> RaschElJXO; // compact units: the elements of section i
    std::function<void(Model&)> SelectSectionTab;          // compact units: reselect the tab of CurSec
};

// The Calculate button (Command2) of the properties window. Element failures
// are reported with the exclamation icon (at most one per calculation run,
// through dPWarn) and leave ElmCalcRun = 0; ElmCalcRun = 1 after a complete
// calculation, which also disables the button and builds the designation.
// Temperatures degC, humidities %, flows m3/h, capacities kW.
void Command2_Click(Model& m, Prompt& prompt, const CalculateHooks& hooks = {});

} // namespace qo
