#pragma once
// The section codes the new-unit wizard composes a sectional unit from.
#include <cstdint>
#include <vector>

#include "model/Model.h"

namespace qo {

enum class FilterClass { EU3, EU5, EU3and5 };

// The wizard's choices that decide the section list.
struct WizardChoices {
    bool mixing = false;
    bool filter = false;
    FilterClass filterClass = FilterClass::EU3;
    bool heater = false;
    bool cooler = false;
    bool freonCooler = false; // false: water cooler
    bool silencer = false;
};

// The codes in list order. combined: sections joined into multi-element
// sections where the catalogue has them. beltDrive: belt drive is among the
// fan-selection methods, without which the fan section with silencer in one
// casing cannot be calculated.
std::vector<std::uint8_t> WizardSectionCodes(const WizardChoices& c, bool combined, bool beltDrive);

// Replaces the unit's section list by the codes, all on the lower tier, each
// placed behind the one before it, and asks for a new layout; the selected
// position stays within the list. The sections are all new: their elements
// start from nothing (StartWithNewElements), whatever the unit before held.
void SetWizardSections(Model& m, const std::vector<std::uint8_t>& codes);

} // namespace qo
