#include "treatment/CoilAirPair.h"

#include <algorithm>

#include "numbers/Numbers.h"
#include "treatment/CoilElement.h"

namespace qo::coil {

double BoxRange::Kept(double v) const
{
    if (high && v > *high) return *high;
    if (low && v < *low) return *low;
    return v;
}

bool PairFits(const AirPair& pair, double inlet, double outlet)
{
    const double t1 = pair.inlet.Kept(inlet), t2 = pair.outlet.Kept(outlet);
    return pair.demand == AirPair::Demand::Warms ? HeaterDemandFits(t1, t2) : CoolerDemandFits(t1, t2);
}

BoxRange RefusalRange(const AirPair& pair, bool inletLeft, std::optional<double> other)
{
    BoxRange range = inletLeft ? pair.inlet : pair.outlet;
    if (!other) return range;
    const double bound = (inletLeft ? pair.outlet : pair.inlet).Kept(*other);
    // A heater's inlet and a cooler's outlet lie not above the other box, a
    // heater's outlet and a cooler's inlet not below it.
    if (inletLeft == (pair.demand == AirPair::Demand::Warms)) range.high = std::min(range.high.value_or(bound), bound);
    else range.low = std::max(range.low.value_or(bound), bound);
    return range;
}

NumberBounds RangeBounds(const BoxRange& range)
{
    const auto text = [](const std::optional<double>& v) {
        return v ? std::optional<std::string>(SingleText(static_cast<float>(*v))) : std::nullopt;
    };
    return {text(range.low), text(range.high)};
}

} // namespace qo::coil
