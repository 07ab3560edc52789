#pragma once
// A coil's pair of air temperature boxes (inlet, outlet) as the element
// windows check them when one of the two is left: each box first keeps its
// own range (a value beyond a limit is written back as that limit), then a
// heater's outlet may not lie below its inlet, nor a cooler's above it. A
// pair refused so names the numbers the box left takes beside the other.
#include <optional>

#include "texts/EntryTexts.h"

namespace qo::coil {

// The numbers a box keeps its value within; none: no limit on that side.
struct BoxRange {
    std::optional<double> low, high;

    // The value as the box keeps it: a value beyond a limit becomes that limit.
    double Kept(double v) const;
};

// The air temperature boxes of a heater (Warms) or a cooler (Cools).
struct AirPair {
    enum class Demand { Warms, Cools };
    BoxRange inlet, outlet;
    Demand demand;
};

// Whether the two temperatures, as their boxes keep them, ask for the
// coil's direction (an outlet equal to the inlet asks for no power).
bool PairFits(const AirPair& pair, double inlet, double outlet);

// The numbers the inlet box (`inletLeft`) or the outlet box takes, as a
// refusal names them: its own range, narrowed by the other box's
// temperature as that box keeps it (a heater's outlet from the inlet up, its
// inlet up to the outlet; a cooler's the other way round). `other` is none
// when the other box holds no number: the box's own range alone.
BoxRange RefusalRange(const AirPair& pair, bool inletLeft, std::optional<double> other);

// A range's numbers as a message writes them (single precision).
NumberBounds RangeBounds(const BoxRange& range);

} // namespace qo::coil
