#pragma once
// Insulated compact units on the sample catalogue, composed as the section
// catalogue composes them.
#include <initializer_list>
#include <string>
#include <vector>

#include "model/Model.h"
#include "run/RunDriver.h"
#include "run/VariantChoice.h"
#include "settings/SettingsFile.h"
#include "shell/FamilySwitch.h"
#include "shell/StartProg.h"
#include "treatment/ElementNumbering.h"
#include "unit/ElementComposition.h"
#include "unit/Layout.h"
#include "unit/PositionRoles.h"

namespace qo::test {

// A section of a composed unit: code, tier (2 spans both streams) and its
// place along the unit, in metres from the unit's start.
struct PlacedCompact {
    int code, tier, x;
};

// Replaces the sections of the loaded compact unit by sections 1 m long at
// their places, `flow` m3/h and `pressure` Pa on both streams.
inline void ComposeCompact(Model& m, const std::vector<PlacedCompact>& sections, const std::string& flow = "3000",
                           const std::string& pressure = "150")
{
    SectionList& s = m.sections;
    s.NSec = 0;
    s.TwoTier = 0;
    for (const PlacedCompact& p : sections) {
        const std::size_t i = ++s.NSec;
        s.SecType[i] = static_cast<std::uint8_t>(p.code);
        s.SecTier[i] = static_cast<std::uint8_t>(p.tier);
        s.SecX1[i] = static_cast<float>(p.x * 1000);
        s.SecX2[i] = s.SecX1[i] + 1000;
        if (p.tier != 0) s.TwoTier = 1;
    }
    s.LayoutOk = 0;
    ElmtNamCalc(m);
    chkRecup(m);
    ElmtChart(m);
    chkFan(m);
    for (int side = 0; side < 2; ++side) {
        m.view.main.Text4[static_cast<std::size_t>(side)].Text = flow;
        m.view.main.Text13[static_cast<std::size_t>(side)].Text = pressure;
        m.circuits.AirFlowIn[static_cast<std::size_t>(side)] = std::stof(flow);
        m.circuits.FreeP[static_cast<std::size_t>(side)] = std::stof(pressure);
    }
}

// A compact unit loaded from the sample catalogue and composed as above.
inline Model CompactUnit(std::initializer_list<PlacedCompact> sections, const std::string& flow = "3000",
                         const std::string& pressure = "150")
{
    Model m;
    m.unit.AppPath = QO_CATALOGUE_DIR;
    StartProg(m);
    ScriptedPrompt prompt;
    mnuU_Click(m, prompt, 8);
    ComposeCompact(m, sections, flow, pressure);
    return m;
}

// The same under the settings file the program ships with, as a new user
// starts it.
inline Model ShippedCompactUnit(const std::vector<PlacedCompact>& sections, const std::string& flow,
                                const std::string& pressure)
{
    Model m;
    m.unit.AppPath = QO_CATALOGUE_DIR;
    ReadSettingsFile(SettingsFilePath(QO_CATALOGUE_DIR), m.view.settings, {});
    StartProg(m);
    ScriptedPrompt prompt;
    mnuU_Click(m, prompt, 8);
    ComposeCompact(m, sections, flow, pressure);
    return m;
}

// F5, then each row of the supply variant table chosen in turn:
// `chosen(row, name)` sees the unit as the choice shows it. False when the
// run does not end with its table.
template <typename Chosen> bool ForEachVariantChosen(Model& m, Chosen chosen)
{
    ScriptedPrompt prompt;
    if (mnuRun_Click(m, prompt) != RunOutcome::Ended) return false;
    const GridContents& table = m.sections.Tables.MSFlexGrid3[0];
    for (int row = 1; row < table.Rows(); ++row) {
        PickVariantRow(m, prompt, 0, row);
        chosen(row, table.At(row, 0));
    }
    return true;
}

} // namespace qo::test
