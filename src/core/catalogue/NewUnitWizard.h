#pragma once
// The new-unit wizard's operations: page navigation, the velocity preview
// of the flow box, and OK, which hands the inputs to the main window and
// replaces the unit's section list.
#include <optional>
#include <string>

#include "catalogue/WizardEndElements.h"
#include "catalogue/WizardSections.h"
#include "platform/Prompt.h"

namespace qo {

// The wizard's pages: 0 series, 1 inputs, 2 unit type, 3 heat exchangers, 4 additional sections.
constexpr int kWizardLastPage = 4;

struct WizardPage {
    int page = 0;
    bool backEnabled = false;
    bool forwardEnabled = true;
    bool okEnabled = false;
};

WizardPage WizardForward(WizardPage p);
WizardPage WizardBack(WizardPage p);
// After a series choice: forward for the sectional family, OK for the others.
WizardPage WizardSeriesChosen(WizardPage p, UnitFamily family);

// The velocity preview of a flow text, m/s formatted "0.0", through the
// smallest free area of the unit in m ("0.0" when none is found); no value
// when the text is not a number (the box keeps its text).
std::optional<std::string> WizardVelocity(Model& m, const std::string& flowText);

// What OK hands over for the sectional family.
struct WizardInputs {
    std::string flow;     // m3/h
    std::string pressure; // Pa
    int sizeIndex = 0;
    bool supplyUnit = true;
    int serviceSide = 0; // 0 left, 1 right
    WizardChoices choices;
    WizardAccessories accessories;
};

// OK for the sectional family: sets the main window's flow, free pressure,
// upper-tier service side and size, asks whether to combine sections,
// replaces the section list, sets the lower-tier service side, renumbers
// the elements and gives the unit the end elements among the accessories. Belt drive among the fan-selection methods allows the fan
// section with silencer.
void ApplyNewUnit(Model& m, Prompt& prompt, const WizardInputs& in);

} // namespace qo
