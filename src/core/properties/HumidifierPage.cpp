/*
 * Check4_Click copies the switch into the humidifier's first option, redraws the process frames
 * through ShowCheck4 and marks the element; SetCheck4 reaches it only on a changed value; both
 * heating lists invalidate only on a new selection outside a run's passes.
 */
#include "properties/HumidifierPage.h"

#include "properties/PropChanged.h"
#include "unit/DataCh.h"

namespace qo {
namespace {

void SelectHeating(Model& m, ListControl& list, int index)
{
    // Reselecting the entry already shown returns early and invalidates nothing.
    if (list.ListIndex == index) return;
    list.ListIndex = index;
    if (m.run.RunPass == 0) DataCh(m, Invalidation::UserChange);
}

} // namespace

void ShowCheck4(Model& m, std::uint8_t value)
{
    PropWindowState& p = m.view.props;
    p.Check4 = value;
    ShowControls({&p.Frame17, &p.Frame16, &p.Label108, &p.Label107}, value == 1);
}

void Check4_Click(Model& m)
{
    PropWindowState& p = m.view.props;
    if (m.sections.PosHum != 0) m.elements.ElmOpt[m.sections.PosHum][0] = p.Check4;
    ShowCheck4(m, p.Check4);
    PropChanged(m);
}

void SetCheck4(Model& m, std::uint8_t value)
{
    if (m.view.props.Check4 == value) return;
    m.view.props.Check4 = value;
    Check4_Click(m);
}

void SelectCombo9(Model& m, int index) { SelectHeating(m, m.view.props.Combo9, index); }
void SelectCombo10(Model& m, int index) { SelectHeating(m, m.view.props.Combo10, index); }

} // namespace qo
