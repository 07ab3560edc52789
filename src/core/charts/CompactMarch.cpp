#include "charts/CompactMarch.h"

#include <cstdint>

#include "charts/ChartScale.h"
#include "model/SectionCodes.h"
#include "model/Settings.h"
#include "model/SystemAirDensity.h"
#include "numbers/Numbers.h"
#include "numbers/Polynomial.h"
#include "platform/CatalogueBounds.h"
#include "unit/ElementPressureDrops.h"

namespace qo {

bool EfficiencyCurve(int fanCode)
{
    return fanCode == section::kFilterHeaterFan || fanCode == section::kFan || fanCode == section::kFanTopOutlet;
}

bool CompactFanMeetsTheSystem(float fan, float system) { return fan - 5 <= system && system <= fan; }

CompactFanSystem::CompactFanSystem(const Model& m, int row, float runningSpeed) : m_(m), row_(row)
{
    const std::size_t side = m.circuits.CurSide;
    const auto& data = m.series.CatData[static_cast<std::size_t>(row)];
    q_ = data[2] / (runningSpeed != 0 ? runningSpeed : data[6]);
    rho_ = SystemAirDensity();
    const float v = rho_ * m.circuits.AirFlowIn[side];
    k_ = m.circuits.FreeP[side] / (v * v);
    const std::size_t fanPos = m.sections.FanPos[side];
    plugFan_ = fanPos < m.sections.SecType.size() && m.sections.SecType[fanPos] == section::kPlugFan;
}

float CompactFanSystem::ReferencePressure(float x, float L) const
{
    const SeriesCatalogue& cat = m_.series;
    auto P = static_cast<float>(AscendingPolynomial(cat.CatPoly[static_cast<std::size_t>(row_)], x));
    if (plugFan_) P -= PdinSize(cat, L / 3600, cat.VariantSize);
    return P;
}

float CompactFanSystem::Demand(float L, float loss) const
{
    const float v = rho_ * L;
    return k_ * v * v + loss;
}

CompactMarch::CompactMarch(Model& m, int row, std::int16_t runningSpeed)
    : m_(m), fan_(m, row, static_cast<float>(runningSpeed)), regulated_(runningSpeed != 0)
{
    const std::size_t side = m.circuits.CurSide;
    Lmax_ = m.series.CatData[static_cast<std::size_t>(row)][0];
    allowed_ = Settings(m.view.settings).PermittedThrottlingCompactUnits().value;
    entered_ = m.circuits.AirFlowIn[side];
}

int CompactMarch::LastStep() const
{
    // A march single precision cannot step through has no step to take.
    const float last = Last();
    return last >= 0 && last < kLongestMarch ? static_cast<int>(last) : -1;
}

CompactMarch::Point CompactMarch::At(float x)
{
    const float L = x / fan_.Ratio();
    return Evaluate(x, L, fan_.ReferencePressure(x, L));
}

CompactMarch::Point CompactMarch::Evaluate(float x, float L, float P)
{
    const std::size_t side = m_.circuits.CurSide;
    Point p;
    p.x = x;
    p.L = L;
    m_.circuits.AirFlow[side] = p.L;
    p.P = P;
    const float q = fan_.Ratio();
    p.Pf = p.P / (q * q);
    dPElementsJXO(m_, -1);
    p.demand = fan_.Demand(p.L, m_.circuits.DPint[side]);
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
    // The fan's pressure there is its Pressure(entered_), as the
    // enumeration's speed search takes it.
    const float x = entered_ * fan_.Ratio();
    const Point at = Evaluate(x, entered_, fan_.ReferencePressure(x, entered_));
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
