#pragma once
// What the window shows of a unit, by name, and what each section's elements
// are called and hold: the measure by which an edited unit is the same unit
// composed directly.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/run/FamilyRuns.h"
#include "model/Model.h"
#include "model/UnitFamily.h"
#include "unit/ChannelLine.h"
#include "unit/ElementValues.h"

namespace qo::test {

// With `ran`, the results of the run shown too.
inline std::vector<ShownValue> ShownOfTheUnit(const Model& m, bool ran = false)
{
    ShownList s;
    ListMainWindow(s, m);
    s.Texts("Combo5", m.view.main.Combo5.List);
    s.Number("Combo5.ListIndex", m.view.main.Combo5.ListIndex);
    s.Number("Combo5.Enabled", m.view.main.Combo5.Enabled);
    s.Number("NSec", m.sections.NSec);
    for (std::size_t i = 1; i <= m.sections.NSec; ++i) {
        const std::string at = "[" + std::to_string(i) + "]";
        s.Number("SecType" + at, m.sections.SecType[i]);
        s.Text("SecName" + at, m.sections.SecName[i]);
        for (std::size_t j = 1; j <= m.sections.SecNElm[i] && j <= 3; ++j) {
            const std::string slot = at + std::to_string(j);
            s.Text("ElmName" + slot, m.sections.ElmName[i][j]);
            if (!Traits(m).sectionList) continue;
            // A section's element: its design conditions and the rows the designation names.
            const ElementValues e = TakeElement(m, m.sections.ElmNo[i][j]);
            s.Numbers("Elm" + slot, std::array<double, 6>{e.T1, e.T2, e.Tw1, e.Tw2, static_cast<double>(e.RH1), static_cast<double>(e.Rows)});
        }
        if (Traits(m).sectionList) continue;
        // A duct line's or single unit's element, by its position: its
        // options and design conditions, and whether they count as applied.
        s.Numbers("ElmOpt" + at, m.elements.ElmOpt[i]);
        const ChannelElement e = TakeChannelElement(m, static_cast<int>(i));
        for (const float v : {e.T1, e.T2, e.Tw1, e.Tw2, e.Eff}) s.Number("Elm" + at, v);
        s.Number("ElmRows" + at, e.Rows);
        s.Number("ElmSetK" + at, e.setK);
    }
    if (ran) ListResultParts(s, m);
    return s.shown;
}

// The values that differ, one line each; empty when none does.
inline std::string Differences(const std::vector<ShownValue>& edited, const std::vector<ShownValue>& composed)
{
    std::string text;
    for (std::size_t k = 0; k < std::max(edited.size(), composed.size()); ++k) {
        const std::string a = k < edited.size() ? edited[k].name + " \"" + edited[k].text + "\"" : "nothing";
        const std::string b = k < composed.size() ? composed[k].name + " \"" + composed[k].text + "\"" : "nothing";
        if (a != b) text += "\n  edited " + a + ", composed " + b;
    }
    return text;
}

} // namespace qo::test
