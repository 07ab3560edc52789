/*
 * Disables the main window's controls while a supply pick is awaited and restores them afterwards.
 * Held lists the controls in a fixed order whose indices match PickHeldWereEnabled, so
 * HoldPickControls must run before ReleasePickControls.
 */
#include "run/PickControls.h"

#include <array>
#include <cstddef>
#include <tuple>

namespace qo {
namespace {

using HeldControls = std::array<ControlState*, std::tuple_size_v<decltype(RunState::PickHeldWereEnabled)>>;

HeldControls Held(MainWindowState& w)
{
    return {&w.Toolbar1, &w.Frame2, &w.Combo5, &w.Combo4, &w.mnuPrint, &w.mnuEdit, &w.mnuR, &w.mnuOptions};
}

} // namespace

void HoldPickControls(Model& m)
{
    const HeldControls held = Held(m.view.main);
    for (std::size_t i = 0; i < held.size(); ++i) {
        // Saving the state before disabling means a control that was already disabled stays
        // disabled on release.
        m.run.PickHeldWereEnabled[i] = held[i]->Enabled;
        held[i]->Enabled = false;
    }
}

void ReleasePickControls(Model& m)
{
    const HeldControls held = Held(m.view.main);
    for (std::size_t i = 0; i < held.size(); ++i) held[i]->Enabled = m.run.PickHeldWereEnabled[i];
}

} // namespace qo
