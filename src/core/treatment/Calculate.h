#pragma once
// Calculate: the air-treatment chain of the section properties window. It
// carries the air state through every element of the unit in section order
// (heaters, coolers, mixing, heat recovery, spray humidifier, size variants),
// reruns itself for the automatic humidification, and tells which
// operations above it are due: the section pressure drops, the element page
// and the unit designation.
#include <cstdint>
#include <vector>

#include "model/Model.h"
#include "platform/Prompt.h"

namespace qo {

// An operation of another part of the program that is due after the chain.
enum class FollowUp : std::uint8_t {
    SectionDrops,     // QO_AD, then dPQO(0) and dPQO(1)
    ElementPage,      // the element page of the current section (Combo7_Click)
    NameUst,          // the unit designation
    RaschElJXO,       // compact units: the elements of `section`
    SelectSectionTab, // compact units: reselect the tab of `section` (CurSec)
};

struct FollowUpStep {
    FollowUp op;
    std::uint8_t section = 0;
    bool operator==(const FollowUpStep&) const = default;
};

// The Calculate button (Command2) of the properties window. Element failures
// are reported with the exclamation icon (at most one per calculation run,
// through dPWarn) and leave ElmCalcRun = 0; ElmCalcRun = 1 after a complete
// calculation, which also disables the button and builds the designation.
// Temperatures degC, humidities %, flows m3/h, capacities kW. Returns the
// operations due after the chain, in the order the caller runs them (each
// automatic-humidification rerun adds its own); the section drops are due
// after every chain, a failed one's too. A failure writes no row count into
// ElmRows: the element keeps the rows it had.
std::vector<FollowUpStep> Command2_Click(Model& m, Prompt& prompt);

} // namespace qo
