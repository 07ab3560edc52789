/*
 * Holds and releases the controls during a compact run's supply-pick wait. HoldPickControls stores
 * each control's enabled state in PickHeldWereEnabled before disabling it, and ReleasePickControls
 * restores from there, so a hold must come before its release.
 */
#include "unit/SupplyPickWait.h"

#include <array>
#include <cstddef>
#include <tuple>

namespace qo {
namespace {

using HeldControls = std::array<ControlState*, std::tuple_size_v<decltype(RunState::PickHeldWereEnabled)>>;

// Hold and release both index this array, so a control's place here is its slot in
// PickHeldWereEnabled, whose size the array takes.
HeldControls Held(MainWindowState& w)
{
    return {&w.Toolbar1, &w.Frame2, &w.Combo5, &w.Combo4, &w.mnuPrint, &w.mnuEdit, &w.mnuR, &w.mnuOptions};
}

} // namespace

bool SupplyPickAwaited(const Model& m) { return m.unit.SupplyPick == kWaitingForPick; }

void HoldPickControls(Model& m)
{
    const HeldControls held = Held(m.view.main);
    for (std::size_t i = 0; i < held.size(); ++i) {
        m.run.PickHeldWereEnabled[i] = held[i]->Enabled;
        held[i]->Enabled = false;
    }
}

void ReleasePickControls(Model& m)
{
    const HeldControls held = Held(m.view.main);
    for (std::size_t i = 0; i < held.size(); ++i) held[i]->Enabled = m.run.PickHeldWereEnabled[i];
}

void EndSupplyPickWait(Model& m)
{
    if (!SupplyPickAwaited(m)) return;
    m.unit.SupplyPick = 0;
    ReleasePickControls(m);
    m.view.main.MousePointerBusy = false;
    m.run.RunOnce = 0;
}

} // namespace qo
