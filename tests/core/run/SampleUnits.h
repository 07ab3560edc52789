#pragma once
// Sectional units of size 12 made as the new-unit wizard makes them, and the
// sectional family's unit as it loads, on the sample catalogue.
#include <string>

#include "calc/FanChart.h"
#include "catalogue/NewUnitWizard.h"
#include "inputs/MainInputs.h"
#include "model/Model.h"
#include "shell/FamilySwitch.h"
#include "shell/StartProg.h"
#include "treatment/ElementNumbering.h"
#include "unit/AirFlowEntry.h"

namespace qo::test {

// The new-unit wizard's OK for filter, heater and cooler (or the filter
// alone) before the fan on the lower tier.
inline void ApplyWizardUnit(Model& m, Prompt& prompt, const std::string& flow, const std::string& pressure, bool coils = true,
                            int sizeIndex = 3)
{
    WizardInputs in;
    in.flow = flow;
    in.pressure = pressure;
    in.sizeIndex = sizeIndex; // 3: size 12
    in.choices.filter = true;
    in.choices.heater = coils;
    in.choices.cooler = coils;
    ApplyNewUnit(m, prompt, in);
}

// The new-unit wizard's OK for a heater before the fan, size 12, 10000 m3/h
// at 300 Pa.
inline void ApplyHeaterUnit(Model& m, Prompt& prompt)
{
    WizardInputs in;
    in.flow = "10000";
    in.pressure = "300";
    in.sizeIndex = 3;
    in.choices.heater = true;
    ApplyNewUnit(m, prompt, in);
}

// That unit in a sectional family just loaded.
inline Model WizardUnit(const std::string& flow, const std::string& pressure, bool coils = true, int sizeIndex = 3)
{
    Model m;
    m.unit.AppPath = QO_CATALOGUE_DIR;
    StartProg(m);
    ScriptedPrompt prompt;
    mnuU_Click(m, prompt, 0);
    ApplyWizardUnit(m, prompt, flow, pressure, coils, sizeIndex);
    return m;
}

// Puts an exhaust tier of filter and fan above the unit.
inline void AddExhaustTier(Model& m, const std::string& flow, const std::string& pressure)
{
    for (std::uint8_t code : {std::uint8_t{3}, std::uint8_t{13}}) {
        const int i = ++m.sections.NSec;
        m.sections.SecType[i] = code;
        m.sections.SecTier[i] = 1;
    }
    ElmtNamCalc(m);
    m.view.main.Text4[1].Text = flow;
    m.view.main.Text13[1].Text = pressure;
    m.circuits.AirFlowIn[1] = m.circuits.AirFlow[1] = std::stof(flow);
    m.circuits.FreeP[1] = std::stof(pressure);
}

// The wizard unit with an exhaust tier of filter and fan above it.
inline Model TwoTierUnit(const std::string& flow, const std::string& pressure)
{
    Model m = WizardUnit(flow, pressure);
    AddExhaustTier(m, flow, pressure);
    return m;
}

// The belt drive (offered by the settings key) with wheel `wheel` loaded for both circuits.
inline void ChooseBeltDrive(Model& m, const std::string& wheel)
{
    m.view.props.Combo2.List.resize(4);
    m.view.props.Combo2.ListIndex = 3;
    m.view.props.Combo1.List = {wheel};
    m.view.props.Combo1.ListIndex = 0;
    for (std::uint8_t side : {std::uint8_t{0}, std::uint8_t{1}}) {
        m.circuits.CurSide = side;
        FanChart(m);
    }
    m.circuits.CurSide = 0;
}

// The sectional family just loaded, with no section, under the air flows
// and free pressure the main window's boxes take (exhaust "": one tier).
inline Model SectionalFamilyUnit(const std::string& supply, const std::string& exhaust)
{
    Model m;
    m.unit.AppPath = QO_CATALOGUE_DIR;
    StartProg(m);
    ScriptedPrompt prompt;
    mnuU_Click(m, prompt, 0);
    EnterAirFlow(m, 0, supply);
    EnterFreePressure(m, 0, "250");
    if (!exhaust.empty()) {
        EnterAirFlow(m, 1, exhaust);
        EnterFreePressure(m, 1, "250");
    }
    return m;
}

} // namespace qo::test
