#include "run/VariantChoice.h"

#include <algorithm>
#include <string>

#include "calc/SoundPower.h"
#include "charts/CompactChart.h"
#include "charts/SizeByFan.h"
#include "inputs/MainInputs.h"
#include "numbers/Numbers.h"
#include "properties/CompactElements.h"
#include "unit/CompactTables.h"
#include "unit/Designation.h"
#include "unit/ElementPressureDrops.h"
#include "unit/Layout.h"
#include "unit/Selection.h"
#include "unit/UnsavedChanges.h"

namespace qo {

namespace {

constexpr const char* kMissingRow = "Не могу найти элемент"; // the same text in both languages

void Elements(Model& m, Prompt& prompt)
{
    for (int i = 1; i <= m.sections.NSec; ++i) RaschElJXO(m, prompt, static_cast<std::uint8_t>(i));
}

// The sound levels of each side's chosen variant at its running speed.
void ChosenSounds(Model& m)
{
    const std::uint8_t current = m.circuits.CurSide;
    const std::string& tag = m.sections.Tables.MSFlexGrid3Tag;
    for (int side = 0; side <= (m.sections.TwoTier != 0 ? 1 : 0); ++side) {
        const auto& fans = m.series.StreamFans[static_cast<std::size_t>(side)];
        const int row = m.sections.Tables.MSFlexGrid3Row[static_cast<std::size_t>(side)];
        const int f = side == 0 ? static_cast<int>(Val(tag)) : row >= 1 && row <= static_cast<int>(fans.size()) ? fans[static_cast<std::size_t>(row - 1)] : 0;
        if (f < 1 || f > SeriesCatalogue::kRows) continue;
        m.run.InCalc = 1;
        m.circuits.CurSide = static_cast<std::uint8_t>(side);
        m.unit.FanNo = static_cast<std::int16_t>(f);
        AcousticLw(m, "", m.circuits.FanN[static_cast<std::size_t>(side)]);
        m.run.InCalc = 0;
    }
    m.circuits.CurSide = current;
}

} // namespace

void MSFlexGrid3_Click(Model& m, Prompt& prompt, int index)
{
    Frame7_Click(m, index);
    const std::size_t side = static_cast<std::size_t>(index);
    if (m.circuits.AirFlowIn[side] == 0) return;
    SectionTables& t = m.sections.Tables;
    const auto& fans = m.series.StreamFans[side];
    if (t.MSFlexGrid3[side].Rows() < 2 || fans.empty()) {
        TakeEmptyTable(m);
    } else {
        const int row = std::clamp(t.MSFlexGrid3Row[side], 1, static_cast<int>(fans.size()));
        t.MSFlexGrid3Row[side] = row;
        m.view.main.VariantIdx = static_cast<std::int16_t>(row - 1);
        UstSizeByFan(m, fans[static_cast<std::size_t>(row - 1)]);
        m.run.Set(Verdict::Valid);
    }
    TakeChosenSize(m, index);
    m.run.InCalc = 1;
    Elements(m, prompt);
    m.run.InCalc = 0;
    if (ResultsValid(m)) {
        // The coils' rows are those of the flow the variant runs at; rows
        // that change there change the unit's losses, and so its duty.
        SettleHeatersAtTheDuty(m, prompt, [&] {
            FanDrawJXO(m, m.view.main.VariantIdx + 1);
            return m.circuits.AirFlow[side];
        });
        // Outside the run, the pass reports an element the chosen variant
        // cannot carry by its kind and shows the selection with the problem.
        Elements(m, prompt);
        dPElementsJXO(m, -1);
    }
    if (m.run.RunPass == 0 && SelectionShown(m)) {
        for (int position : GridUnitT8(m)) prompt.Show(kMissingRow + std::to_string(position));
        ChosenSounds(m);
        SelectFailedElement(m);
    }
    DimXY(m);
    m.view.main.MousePointerBusy = false;
}

namespace {

RunOutcome Pick(Model& m, Prompt& prompt, int index, bool anotherVariant)
{
    const bool waiting = m.unit.SupplyPick == kWaitingForPick;
    MSFlexGrid3_Click(m, prompt, index);
    if (anotherVariant || waiting) {
        MarkUnitChanged(m);
        // The variant picked is the unit shown: the status names it, in
        // place of an opened unit's name too, so that the sheets and Save
        // name the unit the user picked.
        NameUst(m);
    }
    if (waiting && index == 0 && m.unit.SupplyPick != kWaitingForPick) return SupplyPicked(m, prompt);
    return waiting ? RunOutcome::AwaitingSupplyPick : RunOutcome::Ended;
}

} // namespace

RunOutcome PickVariant(Model& m, Prompt& prompt, int index) { return Pick(m, prompt, index, true); }

RunOutcome PickVariantRow(Model& m, Prompt& prompt, int index, int row)
{
    int& chosen = m.sections.Tables.MSFlexGrid3Row[static_cast<std::size_t>(index)];
    const bool again = chosen == row && ResultsValid(m);
    chosen = row;
    return Pick(m, prompt, index, !again);
}

} // namespace qo
