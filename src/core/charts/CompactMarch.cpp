#include "charts/CompactMarch.h"

#include <cstdint>

#include "charts/ChartScale.h"
#include "model/AirHelpers.h"
#include "model/Settings.h"
#include "numbers/Numbers.h"
#include "numbers/Polynomial.h"
#include "platform/CatalogueBounds.h"
#include "unit/ElementPressureDrops.h"

namespace qo {

bool CompactFanMeetsTheSystem(float fan, float system) { return fan - 5 <= system && system <= fan; }

CompactMarch::CompactMarch(Model& m, int row, std::int16_t runningSpeed) : m_(m), R_(row)
{
    const SeriesCatalogue& cat = m.series;
    const std::size_t side = m.circuits.CurSide;
    const auto& data = cat.CatData[static_cast<std::size_t>(row)];
    regulated_ = runningSpeed != 0;
    q_ = data[2] / (regulated_ ? static_cast<float>(runningSpeed) : data[6]);
    Lmax_ = data[0];
    const float v = m.run.NetK * m.circuits.AirFlowIn[side];
    k_ = m.circuits.FreeP[side] / (v * v);
    rho20_ = RoAir(20);
    allowed_ = Settings(m.view.settings).PermittedThrottlingCompactUnits().value;
    entered_ = m.circuits.AirFlowIn[side];
    const std::size_t fanPos = m.sections.FanPos[side];
    fanCode_ = fanPos < m.sections.SecType.size() ? m.sections.SecType[fanPos] : 0;
}

int CompactMarch::LastStep() const
{
    // A march single precision cannot step through has no step to take.
    const float last = Last();
    return last >= 0 && last < kLongestMarch ? static_cast<int>(last) : -1;
}

CompactMarch::Point CompactMarch::At(float x) { return Evaluate(x, x / q_); }

CompactMarch::Point CompactMarch::Evaluate(float x, float L)
{
    const std::size_t side = m_.circuits.CurSide;
    SeriesCatalogue& cat = m_.series;
    Point p;
    p.x = x;
    p.L = L;
    m_.circuits.AirFlow[side] = p.L;
    p.P = static_cast<float>(AscendingPolynomial(cat.CatPoly[static_cast<std::size_t>(R_)], x));
    if (fanCode_ == 57) p.P -= PdinSize(cat, p.L / 3600, cat.VariantSize);
    p.Pf = p.P / (q_ * q_);
    dPElementsJXO(m_, -1);
    const float v = rho20_ * p.L;
    p.demand = k_ * v * v + m_.circuits.DPint[side];
    return p;
}

// Where the system curve passes from below the fan curve at the previous
// step to above it at this one, the point between them where they meet.
std::optional<CompactMarch::Point> CompactMarch::Crossing(const Point& point, const Point* previous)
{
    if (previous == nullptr || !(previous->demand < previous->Pf && point.demand > point.Pf)) return std::nullopt;
    const float below = previous->Pf - previous->demand, above = point.demand - point.Pf;
    const float t = below / (below + above);
    // Taken on the system curve, a crossing at no system pressure stays at 0 Pa.
    const float P = previous->demand + t * (point.demand - previous->demand);
    Point at = point;
    at.L = previous->L + t * (point.L - previous->L);
    at.Pf = at.demand = P;
    return at;
}

bool CompactMarch::TakeTheEnteredFlow()
{
    if (!regulated_ || duty_.settled) return duty_.settled;
    const Point at = Evaluate(entered_ * q_, entered_);
    if (CompactFanMeetsTheSystem(at.Pf, at.demand)) duty_ = {true, at.L, at.Pf, 0};
    return duty_.settled;
}

bool CompactMarch::Take(const Point& point)
{
    const Point* before = previous_ ? &*previous_ : nullptr;
    const std::optional<Point> crossing = Crossing(point, before);
    previous_ = point;
    if (duty_.settled) return true;
    if (regulated_) {
        // The system curve of a high pressure at a small flow climbs more
        // than 5 Pa in one step: then the crossing between the steps.
        const bool within = CompactFanMeetsTheSystem(point.Pf, point.demand);
        if (!within && !crossing) return false;
        const Point& at = within ? point : *crossing;
        duty_ = {true, at.L, at.Pf, 0};
        return true;
    }
    if (!(point.L >= entered_ || point.demand >= point.Pf || point.x >= Last())) return false;
    const Point& at = crossing ? *crossing : point;
    const int surplus = CInt(at.Pf - at.demand);
    duty_ = {allowed_ >= surplus, at.L, at.Pf, surplus < 0 ? 0 : surplus};
    return duty_.settled;
}

CompactDuty CompactFanDuty(Model& m, int row, std::int16_t runningSpeed)
{
    CompactMarch march(m, row, runningSpeed);
    if (march.TakeTheEnteredFlow()) return march.Duty();
    const int last = march.LastStep();
    for (int step = 0; step <= last; ++step)
        if (march.Take(march.At(static_cast<float>(step)))) break;
    return march.Duty();
}

} // namespace qo
