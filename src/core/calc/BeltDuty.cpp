#include "calc/BeltDuty.h"

#include <algorithm>
#include <cstdint>

#include "calc/FanSelection.h"
#include "numbers/Numbers.h"

namespace qo {

namespace {

using fan_duty::FanPressure, fan_duty::SystemPressure, fan_duty::WithinCurve;

// The highest static pressure of a duty, Pa.
constexpr float kHighestDutyPressure = 2200;

// Puts the circuit at flow q of the fan's curve (at its largest speed) taken
// to the fan speed k times slower: the working flow and the drops there,
// and the fan's pressure. True when the system there asks at least what the
// fan gives.
bool SetWorkingPoint(Model& m, WalkDrops& drops, float K, float k, std::int32_t q)
{
    CircuitData& c = m.circuits;
    const int s = c.CurSide;
    drops.WorkAt(q / k);
    c.FanRes3[s] = static_cast<float>(FanPressure(m, s, q) / k / k);
    return SystemPressure(m, s, K) >= c.FanRes3[s];
}

// How many times slower than its curve's largest speed the wheel of
// circuit s turns at the fan speed FanN.
float SlowerThanTheCurve(const CircuitData& c, int s) { return static_cast<float>(c.FanNmax[s]) / c.FanN[s]; }

// The march's coarse step along the curve, m3/h: it brackets the crossing,
// which steps of 1 m3/h then place.
constexpr std::int32_t kCoarseStep = 50;

} // namespace

std::optional<BeltDutyPoint> BeltDutyAtSpeed(Model& m, WalkDrops& drops, float K)
{
    CircuitData& c = m.circuits;
    const int s = c.CurSide;
    const float k = SlowerThanTheCurve(c, s);
    // A required flow beyond the curve's end: the crossing can only lie below it.
    const std::int32_t start = std::min(CLng(c.AirFlowIn[s]), static_cast<std::int32_t>(c.FanLmax[s]));
    if (start < 0) return std::nullopt;
    // The fan gives more than the system asks at `before`, and no more at `past`.
    std::int32_t before = start, past = start;
    if (SetWorkingPoint(m, drops, K, k, start)) {
        do {
            // The fan gives no more than the system asks even at no flow: no duty.
            if (before == 0) return std::nullopt;
            past = before;
            before = std::max<std::int32_t>(before - kCoarseStep, 0);
        } while (SetWorkingPoint(m, drops, K, k, before));
    } else {
        do {
            if (!WithinCurve(m, s, past + 1)) return std::nullopt;
            before = past;
            past = std::min<std::int32_t>(past + kCoarseStep, static_cast<std::int32_t>(c.FanLmax[s]));
        } while (!SetWorkingPoint(m, drops, K, k, past));
    }
    std::int32_t q = before + 1;
    while (q < past && !SetWorkingPoint(m, drops, K, k, q)) ++q;
    if (q == past) SetWorkingPoint(m, drops, K, k, past);
    if (c.FanRes3[s] > kHighestDutyPressure) return std::nullopt;
    return BeltDutyPoint{c.AirFlow[s], c.FanRes3[s]};
}

bool BeltDutyPastTheCurve(Model& m, WalkDrops& drops, float K)
{
    const CircuitData& c = m.circuits;
    const int s = c.CurSide;
    return !SetWorkingPoint(m, drops, K, SlowerThanTheCurve(c, s), static_cast<std::int32_t>(c.FanLmax[s]));
}

} // namespace qo
