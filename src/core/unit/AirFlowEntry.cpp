#include "unit/AirFlowEntry.h"

#include <optional>

#include "model/SectionCodes.h"
#include "numbers/KeyFilter.h"
#include "numbers/Numbers.h"
#include "unit/DataCh.h"

namespace qo {

bool ReserveFanCarriesTheSupply(const Model& m)
{
    const std::uint8_t p = m.sections.PosRec;
    return p != 0 && p < m.sections.SecType.size() && m.sections.SecType[p] == section::kReserveFan;
}

void AirFlowChanged(Model& m, int s)
{
    if (m.run.FileLoad == 1) return;
    DataCh(m, Invalidation::UserChange);
    const auto side = static_cast<std::size_t>(s);
    if (const std::optional<float> v = ParseSingle(m.view.main.Text4[side].Text)) {
        m.circuits.AirFlowIn[side] = *v;
        m.circuits.AirFlow[side] = *v;
    }
    // The reserve fan carries the supply flow: a change of the supply's box
    // goes to the exhaust side, and the exhaust's box takes no flow of its
    // own (its side is hidden): it shows the supply's flow again.
    if (ReserveFanCarriesTheSupply(m)) FollowAirFlow(m, 1, m.circuits.AirFlowIn[0]);
}

void EnterAirFlow(Model& m, int s, const std::string& text)
{
    std::string& box = m.view.main.Text4[static_cast<std::size_t>(s)].Text;
    const std::string entered = WithoutBlanks(text);
    if (box == entered) return;
    box = entered;
    AirFlowChanged(m, s);
}

void FollowAirFlow(Model& m, int s, float flow)
{
    EnterAirFlow(m, s, SingleText(flow));
    const auto side = static_cast<std::size_t>(s);
    if (const std::optional<float> v = ParseSingle(m.view.main.Text4[side].Text)) {
        m.circuits.AirFlowIn[side] = *v;
        m.circuits.AirFlow[side] = *v;
    }
}

} // namespace qo
