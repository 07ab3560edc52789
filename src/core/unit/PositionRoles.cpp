#include "unit/PositionRoles.h"

#include "unit/AirFlowEntry.h"
#include "unit/DataCh.h"

namespace qo {

void chkRecup(Model& m)
{
    m.sections.PosRec = m.sections.PosMix = m.sections.Pos45 = m.sections.PosResFan = m.sections.PosHum = 0;
    m.sections.TwoTier = 0;
    // The upper tier's service-side lists go with their captions.
    m.view.main.Combo1.Visible = m.view.main.Label20.Visible = false;
    m.view.main.Combo4.Visible = m.view.main.Label19.Visible = false;
    m.view.main.Frame7[1].Visible = false;
    m.view.main.ShowExhaustResults(false);
    // The automatic humidification goes with the humidifier: a unit without
    // one has the box clear, so that no run asks for its heatings.
    // A unit of one section has one tier: the catalogue's two-level box is
    // clear, whatever unit before it ticked it.
    if (m.sections.NSec == 1) {
        m.view.props.Check4 = 0;
        m.view.add.Check1 = 0;
        return;
    }

    int offLowerTier = 0;
    for (int i = 1; i <= m.sections.NSec; ++i) {
        const int code = m.sections.SecType[i];
        if (m.sections.SecTier[i] != 0) ++offLowerTier;
        const auto pos = static_cast<std::uint8_t>(i);
        if (section::kTwoTierCodes.Contains(code)) m.sections.PosRec = pos;
        if (code == section::kTwoTierMixing) m.sections.Pos45 = pos;
        if (code == section::kReserveFanDamper) m.sections.PosResFan = pos;
        if (code == section::kHumidifier) m.sections.PosHum = pos;
        if (section::kMixingCodes.Contains(code)) m.sections.PosMix = pos;
    }

    if (m.sections.PosHum == 0) m.view.props.Check4 = 0;

    const bool reserveFan = ReserveFanCarriesTheSupply(m);
    if (reserveFan || offLowerTier == 0) {
        m.view.add.Check1 = 0;
        m.sections.TwoTier = 0;
        // The lower tier's service-side list keeps its caption (Label1):
        // the list stays, one tier or two.
        m.view.main.Label20.Visible = m.view.main.Combo1.Visible = false;
        if (reserveFan) {
            m.sections.TwoTier = 1;
            // The reserve fan carries the supply air flow.
            FollowAirFlow(m, 1, m.circuits.AirFlowIn[0]);
        }
    } else {
        m.sections.TwoTier = 1;
        m.view.main.Frame7[0].Visible = m.view.main.Frame7[1].Visible = true;
        m.view.main.Label20.Visible = false;
        m.view.main.ShowExhaustResults(true);
    }

    if (m.sections.Pos45 != 0 && m.sections.PosRec == 0) m.sections.PosRec = m.sections.Pos45;

    if (m.sections.TwoTier == 1 && m.sections.PosRec == 0) {
        m.view.main.Combo1.Visible = m.view.main.Label20.Visible = true;
        m.view.main.Combo4.Visible = m.view.main.Label19.Visible = true;
    }

    if (m.sections.PosRec != 0 && m.sections.SecType[m.sections.PosRec] == 54) {
        // The mounting list shows "Подвесной" and the view list "Снизу"; a
        // change of the mounting invalidates the results, as its handler does
        // for a compact unit.
        if (m.view.main.Combo5.ListIndex != 1) {
            m.view.main.Combo5.ListIndex = 1;
            DataCh(m, Invalidation::UserChange);
        }
        m.view.main.Combo6.ListIndex = 1;
    }
}

} // namespace qo
