#include "treatment/CoilAirPair.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "numbers/Numbers.h"
#include "treatment/CoilElement.h"

namespace qo::coil {
namespace {

std::string LimitText(double limit) { return SingleText(static_cast<float>(limit)); }

// Whether the two temperatures ask for the coil's direction (an outlet
// equal to the inlet asks for no power).
bool PairFits(const AirPair& pair, double inlet, double outlet)
{
    return pair.demand == AirPair::Demand::Warms ? HeaterDemandFits(inlet, outlet) : CoolerDemandFits(inlet, outlet);
}

} // namespace

double BoxRange::Kept(double v) const
{
    if (high && v > *high) return *high;
    if (low && v < *low) return *low;
    return v;
}

std::optional<std::string> BoxRange::BoundCrossed(double v) const
{
    const double kept = Kept(v);
    return kept == v ? std::nullopt : std::optional<std::string>(LimitText(kept));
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
    const auto text = [](const std::optional<double>& v) { return v ? std::optional<std::string>(LimitText(*v)) : std::nullopt; };
    return {text(range.low), text(range.high)};
}

BoxLeave PairLeft(const AirPair& pair, const PairTexts& boxes, bool inletLeft, const PairMessage& message, Prompt& prompt)
{
    const auto shown = [&] { return std::pair{ParseNumber(boxes.inlet), ParseNumber(boxes.outlet)}; };
    auto [t1, t2] = shown();
    if (t1 && t2) {
        if (const std::optional<std::string> bound = pair.inlet.BoundCrossed(*t1)) boxes.write(true, *bound);
        if (const std::optional<std::string> bound = pair.outlet.BoundCrossed(*t2)) boxes.write(false, *bound);
        // The pair is judged as the boxes now show it.
        std::tie(t1, t2) = shown();
    }
    if (!t1 || !t2) {
        prompt.Show(std::string(message.text), PromptIcon::Exclamation);
        return {.told = true};
    }
    if (PairFits(pair, *t1, *t2)) return BoxLeave::Accepted;
    const BoxRange takes = RefusalRange(pair, inletLeft, inletLeft ? t2 : t1);
    prompt.Show(WithRangeText(message.text, RangeBounds(takes), message.langEng), PromptIcon::Exclamation);
    return {.told = true, .focusBack = true};
}

} // namespace qo::coil
