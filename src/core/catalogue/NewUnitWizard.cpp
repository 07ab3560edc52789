/*
 * Page navigation takes a WizardPage by value and returns the changed copy. ApplyNewUnit enters
 * the main-window values first, then rebuilds the section list from the wizard choices.
 */
#include "catalogue/NewUnitWizard.h"

#include <cmath>

#include "catalogue/WizardTexts.h"
#include "model/AirHelpers.h"
#include "numbers/Numbers.h"
#include "inputs/MainInputs.h"
#include "unit/AirFlowEntry.h"
#include "treatment/ElementDefaults.h"
#include "unit/ElementComposition.h"

namespace qo {

WizardPage WizardForward(WizardPage p)
{
    p.backEnabled = true;
    ++p.page;
    // Forward from page 3 reaches page 4, where forward turns off and OK on.
    if (p.page >= kWizardLastPage) {
        p.page = kWizardLastPage;
        p.forwardEnabled = false;
        p.okEnabled = true;
    }
    return p;
}

WizardPage WizardBack(WizardPage p)
{
    p.forwardEnabled = true;
    if (p.page > 0) --p.page;
    // Back always turns OK off, and turns back off on reaching page 0.
    if (p.page == 0) p.backEnabled = false;
    p.okEnabled = false;
    return p;
}

WizardPage WizardSeriesChosen(WizardPage p, UnitFamily family)
{
    p.forwardEnabled = family == UnitFamily::Sectional;
    p.okEnabled = family != UnitFamily::Sectional;
    return p;
}

std::optional<std::string> WizardVelocity(Model& m, const std::string& flowText)
{
    const std::optional<double> flow = ParseNumber(flowText);
    if (!flow) return std::nullopt;
    const float v = VelLF(static_cast<float>(*flow), Fmin(m, m.unit.SizeNo));
    // Without a free area found the preview shows no velocity.
    return Format(std::isfinite(v) ? v : 0.0f, 1);
}

void ApplyNewUnit(Model& m, Prompt& prompt, const WizardInputs& in)
{
    EnterAirFlow(m, 0, in.flow);
    EnterFreePressure(m, 0, in.pressure);
    SelectUpperServiceSide(m, in.supplyUnit ? 0 : 1);
    SelectUnitSize(m, in.sizeIndex);
    // The old sections are dropped before the wizard's codes are set.
    m.sections.NSec = 0;
    const bool combined =
        prompt.Ask({WizardCombinedQuestion(), PromptIcon::Question, PromptButtons::YesNo, {}}) == PromptAnswer::Yes;
    // Four or more methods in Combo2's list count as belt drive, which lets WizardSectionCodes use
    // the fan section with silencer.
    const bool beltDrive = m.view.props.Combo2.List.size() >= 4;
    SetWizardSections(m, WizardSectionCodes(in.choices, combined, beltDrive));
    SelectLowerServiceSide(m, in.serviceSide);
    // Elements are numbered only once the new sections and service side are set.
    NumberElements(m, prompt);
    SetWizardEndElements(m, in.accessories);
}

} // namespace qo
