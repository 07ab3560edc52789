/*
 * Adds elements to a duct line through the element picker and opens the property window of the
 * current element. AddDuctElem either replaces the line with a whole supply line built from the
 * ticked kinds, or appends one element. It then runs the property window's load cycle for each new
 * position, invalidates the results, recomputes the variant and redraws.
 * ShowChannelElementProperties restores the element's properties and applies the round-line
 * control limits before showing the window. Only a confirmed window invalidates the results and
 * marks the element as set.
 */
#include "channel/DuctComposition.h"

#include <algorithm>
#include <vector>

#include "channel/ElementPicker.h"
#include "channel/ElementProperties.h"
#include "channel/ElementWindow.h"
#include "model/UnitFamily.h"
#include "unit/ChannelLine.h"
#include "unit/DataCh.h"
#include "unit/DrawU2.h"

namespace qo {

namespace {

constexpr const char* kTooManyElements = "Не более 10 элементов! (Max 10 elements)!";

// The codes of a whole supply line from the ticked kinds, in line order.
std::vector<int> SupplyLine(const Model& m)
{
    // The order is fixed: damper, recuperator, filter, heater, cooler, the family's fan (mixing
    // box and monoblock for the monoblock family), silencer, return valve. The fan is added even
    // when unticked. Example: monoblock family, damper and filter ticked, mixing unticked: damper,
    // filter, monoblock.
    const auto& ticked = m.view.elem.Check1;
    const auto add = [&](std::vector<int>& line, int kind) {
        if (ticked[kind] == 1) line.push_back(PickerKindCode(kind));
    };
    std::vector<int> line;
    add(line, kDamperKind);
    add(line, kRecuperatorKind);
    add(line, kFilterKind);
    add(line, kHeaterKind);
    add(line, kCoolerKind);
    switch (Family(m)) {
    case UnitFamily::SecondRectangularLine: line.push_back(duct::kFan6); break;
    case UnitFamily::Monoblock:
        add(line, kMixingKind);
        line.push_back(duct::kMonoblock);
        break;
    default: line.push_back(duct::kFan); break;
    }
    add(line, kSilencerKind);
    add(line, kReturnValveKind);
    return line;
}

void DrawLine(Model& m)
{
    if (Family(m) == UnitFamily::RoundLine) DrawU2vir(m);
    else DrawU2vov(m);
}

} // namespace

void AddDuctElem(Model& m, Prompt& prompt, ChannelWindows& windows)
{
    // Cleared first, so the function goes on only when the picker, shown only while FamLoad is 0,
    // leaves a nonzero value.
    m.run.PropGOk = 0;
    if (m.run.FamLoad == 0) windows.ShowElementPicker();
    if (m.run.PropGOk == 0) return;

    int first = 1; // the first new position
    if (m.view.elem.Tab == "P") {
        const std::vector<int> line = SupplyLine(m);
        // A new line: nothing of the elements of the line it replaces (a
        // recuperator's air temperatures at the place of a damper) passes
        // to its elements.
        const int replaced = std::max<int>(m.sections.NSec, static_cast<int>(line.size()));
        for (int p = 1; p <= replaced; ++p) PutChannelElement(m, p, ChannelElement{});
        for (std::size_t k = 0; k < line.size(); ++k) m.sections.SecType[k + 1] = static_cast<std::uint8_t>(line[k]);
        m.sections.NSec = static_cast<std::uint8_t>(line.size());
    } else {
        // Without a chosen element there is nothing to add.
        const int code = PickerKindCode(m.view.elem.Option1);
        if (code == 0) return;
        // At the limit nothing is added and first exceeds NSec, so no window cycle runs, but the
        // results are still invalidated and the line redrawn.
        if (m.sections.NSec >= kMaxChannelElements) {
            prompt.Show(kTooManyElements, PromptIcon::Exclamation);
            first = m.sections.NSec + 1;
        } else {
            m.sections.NSec = static_cast<std::uint8_t>(m.sections.NSec + 1);
            m.sections.SecType[m.sections.NSec] = static_cast<std::uint8_t>(code);
            first = m.sections.NSec;
        }
    }
    // Each new position is unloaded, marked as not yet set, and made current before its window
    // activates.
    for (int k = first; k <= m.sections.NSec; ++k) {
        frmPropVOV_Unload(m);
        m.sections.ElmSetK[k] = 0;
        m.sections.CurSec = static_cast<std::uint8_t>(k);
        frmPropVOV_Activate(m, prompt);
    }
    DataCh(m, Invalidation::UserChange);
    DuctVariant(m);
    if (m.unit.ChanMode == 1) m.unit.UnitType = 7;
    DrawLine(m);
    DrawLine(m);
}

void ShowChannelElementProperties(Model& m, ChannelWindows& windows)
{
    // Only duct lines and the mini supply unit, a current element within 1 to NSec, and
    // non-dampers reach the window.
    if (!(Traits(m).ductLine || Family(m) == UnitFamily::MiniSupply)) return;
    if (m.sections.CurSec < 1 || m.sections.CurSec > m.sections.NSec) return;
    if (m.sections.SecType[m.sections.CurSec] == duct::kDamper) return;
    ElmtPropRestore(m);
    frmPropVOV_Load(m);
    for (int i = 1; i <= m.sections.NSec; ++i) {
        const int code = m.sections.SecType[i];
        // When Check6 is set and the line has a heater or cooler, its click handler runs with 0.
        if ((code == duct::kHeater || code == duct::kCooler) && m.view.vov.Check6 != 0) frmPropVOV_Check6_Click(m, 0);
    }
    if (Family(m) == UnitFamily::RoundLine) {
        ElementWindowControls& c = m.view.vov.c;
        for (auto& option : c.Option2Ctl) option.Visible = false;
        c.Combo2.Enabled = false;
        c.Combo7.Visible = false;
        c.Label16Visible = false;
    }
    windows.ShowElementProperties();
    // Only a confirmed window invalidates the results and marks the element as set. The mini
    // supply unit is not redrawn.
    if (m.run.PropGOk != 1) return;
    DataCh(m, Invalidation::UserChange);
    m.sections.ElmSetK[m.sections.CurSec] = 1;
    if (Family(m) != UnitFamily::MiniSupply) DrawLine(m);
}

} // namespace qo
