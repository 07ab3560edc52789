#pragma once
// A coil's pair of air temperature boxes (inlet, outlet) as both element
// windows check them when one of the two is left: each box first keeps its
// own range (a value beyond a limit is written back as that limit), then a
// heater's outlet may not lie below its inlet, nor a cooler's above it. A
// pair refused so names the numbers the box left takes beside the other.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "model/BoxLeave.h"
#include "platform/Prompt.h"
#include "texts/EntryTexts.h"

namespace qo::coil {

// The numbers a box keeps its value within; none: no limit on that side.
struct BoxRange {
    std::optional<double> low, high;

    // The value as the box keeps it: a value beyond a limit becomes that limit.
    double Kept(double v) const;
    // The text the box shows instead of `v`: the limit it crossed, written
    // as a refusal names it; none when `v` lies within the range.
    std::optional<std::string> BoundCrossed(double v) const;
};

// The air temperature boxes of a heater (Warms) or a cooler (Cools).
struct AirPair {
    enum class Demand { Warms, Cools };
    BoxRange inlet, outlet;
    Demand demand;
};

// The numbers the inlet box (`inletLeft`) or the outlet box takes, as a
// refusal names them: its own range, narrowed by the other box's
// temperature as that box keeps it (a heater's outlet from the inlet up, its
// inlet up to the outlet; a cooler's the other way round). `other` is none
// when the other box holds no number: the box's own range alone.
BoxRange RefusalRange(const AirPair& pair, bool inletLeft, std::optional<double> other);

// A range's numbers as a message writes them (single precision).
NumberBounds RangeBounds(const BoxRange& range);

// The message of a window's check of the pair, and the language of what
// follows it: a message the program has in Russian only is followed in
// Russian, one in both languages in the program's language.
struct PairMessage {
    std::string_view text;
    int langEng;
};

// The pair's two boxes as a window holds them: their texts, and the writing
// of a text into one of them (the window runs that box's change handler).
struct PairTexts {
    const std::string& inlet;
    const std::string& outlet;
    std::function<void(bool inletBox, const std::string& text)> write;
};

// One box of the pair left, its own text a number. The other box holding no
// number shows the message, writes nothing and refuses the entry, the
// focus going on. Otherwise each value beyond its box's range is written
// back as the limit it crossed (inlet first); a pair then asking against the
// coil's direction shows the message followed by the numbers the box left
// takes, and its focus goes back. Every other pair is accepted.
BoxLeave PairLeft(const AirPair& pair, const PairTexts& boxes, bool inletLeft, const PairMessage& message, Prompt& prompt);

} // namespace qo::coil
