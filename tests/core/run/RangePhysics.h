#pragma once
// The physics a successful run's results obey, as an engineer with the
// catalogue and a calculator beside the program checks them:
//   - a sectional fan's duty point is a point of its catalogued curve at the
//     speed shown: the flow, taken to the curve's speed by the fan laws, is
//     within the curve's largest flow, and the static pressure is the curve's
//     there;
//   - a fan's shaft power is at least the air power of its duty point (flow
//     times pressure), and a sectional fan's implies an efficiency no fan
//     of the catalogue falls below at a duty (a fifth); its motor gives at
//     least that shaft power;
//   - the duty lies where the fan meets the unit's system: the fan gives at
//     least what the system asks at the duty's flow, the free pressure
//     entered taken along the system's parabola (pressure as the square of
//     the flow) and every element's drop of the fan's side added, within a
//     step of the march (a few pascals); a chart's fan gives no more than
//     that with its throttling;
//   - a heater's capacity is what the air takes at the flow shown: density
//     x flow x 1.005 x the rise, the density between the inlet's and the
//     outlet's as an ideal gas; an element that warms or cools the air by
//     itself (neither mixing, nor recovering heat from the other stream, nor
//     humidifying) shows the capacity that does it;
//   - no pressure shown is negative.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>

#include "model/Model.h"
#include "model/SectionCodes.h"
#include "numbers/Numbers.h"
#include "platform/CatalogueColumns.h"
#include "platform/CatalogueScan.h"

namespace qo::test::range {

// The least efficiency a sectional fan may show at a duty: the catalogue's
// wheels give 10 % at no flow and about 66 % at their best, and a
// selection's duties lie well up their curves.
inline constexpr double kLeastEfficiency = 0.2;

// Air power of `flow` m3/h at `pressure` Pa, kW.
inline double AirPower(double flow, double pressure) { return flow * pressure / 3.6e6; }

// A power, kW, below the air power it moves (allowing the shown rounding).
inline std::string BelowAirPower(double power, double flow, double pressure, double shownStep)
{
    const double air = AirPower(flow, pressure);
    if (power + shownStep / 2 >= air * (1 - 1e-4)) return {};
    return "shaft power " + std::to_string(power) + " kW below the air power " + std::to_string(air) + " kW of " +
           std::to_string(flow) + " m3/h at " + std::to_string(pressure) + " Pa";
}

// The flow a duty may lie past the crossing, m3/h: a step of the march
// that finds it (1 m3/h on the charts, a hundredth of the flow or less on
// the sectional walks), and the half of the m3/h a flow is shown to.
inline double CrossingStep(double flow) { return 1.5 + 0.01 * flow; }
// The pressure a duty may lie below the system, Pa: the rounding of drops
// shown to a tenth or a pascal.
inline constexpr double kCrossingPressure = 5;

// The system a duty is judged against: the free pressure entered at the
// entered flow and the unit's loss shown at the duty's flow, each taken
// along the system's parabola (pressure as the square of the flow).
struct DutySystem {
    double entered = 0, free = 0, loss = 0, duty = 0; // m3/h, Pa, Pa, m3/h
    double Asked(double flow) const
    {
        return free * (flow / entered) * (flow / entered) + (duty > 0 ? loss * (flow / duty) * (flow / duty) : loss);
    }
    std::string Named() const
    {
        return std::to_string(free) + " Pa free at " + std::to_string(entered) + " m3/h and a loss of " + std::to_string(loss) + " Pa";
    }
};

// A fan of `pressure` Pa at `flow` m3/h short of its system even a step
// before the duty's flow; empty when it gives what the system asks.
inline std::string ShortOfTheSystem(double pressure, double flow, const DutySystem& system)
{
    if (!(system.entered > 0)) return "a duty for an entered flow of " + std::to_string(system.entered) + " m3/h";
    const double asked = system.Asked(std::max(0.0, flow - CrossingStep(flow)));
    if (pressure >= asked - kCrossingPressure) return {};
    return "the fan gives " + std::to_string(pressure) + " Pa at " + std::to_string(flow) + " m3/h where the system asks " +
           std::to_string(asked) + " Pa a step before (" + system.Named() + ")";
}

// A fan of `pressure` Pa at `flow` m3/h above its system with the
// `throttled` Pa even a step past the duty's flow: the fan would deliver
// more. Empty when the duty is no further than a step from the crossing.
inline std::string PastTheSystem(double pressure, double flow, const DutySystem& system, double throttled)
{
    if (!(system.entered > 0)) return "a duty for an entered flow of " + std::to_string(system.entered) + " m3/h";
    const double asked = system.Asked(flow + CrossingStep(flow)) + throttled;
    if (pressure <= asked + kCrossingPressure) return {};
    return "the fan gives " + std::to_string(pressure) + " Pa at " + std::to_string(flow) + " m3/h where the system asks " +
           std::to_string(asked) + " Pa with its throttling a step past (" + system.Named() + ")";
}

// A number shown in a box, 0 when the box is empty.
inline double ShownNumber(const std::string& text) { return text.empty() ? 0 : ParseNumber(text).value_or(0); }

// The system of side k as the main window's boxes give it: the flow and
// free pressure entered, and `loss` at the duty's flow `duty`.
inline DutySystem EnteredSystem(const Model& m, std::size_t k, double loss, double duty)
{
    const MainWindowState& w = m.view.main;
    return {ShownNumber(w.Text4[k].Text), ShownNumber(w.Text13[k].Text), loss, duty};
}

// A chart's duty of side k where its fan meets the system of the unit's loss
// shown, within a step on either side (a surplus shown as throttled).
inline std::string ChartDutyOffTheCrossing(const Model& m, std::size_t k, double flow, double pressure)
{
    const MainWindowState& w = m.view.main;
    const DutySystem system = EnteredSystem(m, k, ShownNumber(w.Text9[k].Text), flow);
    if (std::string fault = ShortOfTheSystem(pressure, flow, system); !fault.empty()) return fault;
    return PastTheSystem(pressure, flow, system, ShownNumber(w.Text12[k].Text));
}

inline bool RecoversHeat(int code) { return section::kTwoTierCodes.Contains(code) && code != section::kReserveFan; }

// Every element's drop on side k of a sectional unit, as the section table
// shows it, and the drop of the section spanning both tiers (heat recovery,
// two-tier mixing, reserve fan) as this side's stream sees it at its own
// flow, Pa.
inline double SideDrops(const Model& m, std::size_t k)
{
    const SectionList& sec = m.sections;
    double drops = 0;
    bool bothTiers = false;
    for (int i = 1; i <= sec.NSec && i <= 20; ++i) {
        const std::size_t at = static_cast<std::size_t>(i);
        if (sec.SecTier[at] == 2) bothTiers = true;
        else if ((sec.SecSide[at] & 1u) == k) drops += sec.SecDP[at];
    }
    return drops + (bothTiers ? m.circuits.RecDP[k] : 0);
}

// The catalogued curve of a sectional fan wheel: its largest flow and speed
// and its static pressure there.
struct WheelCurve {
    double largestFlow = 0, speed = 0;
    double a[5] = {};
    double Pressure(double q) const { return a[0] + q * (a[1] + q * (a[2] + q * (a[3] + q * a[4]))); }
};

inline std::optional<WheelCurve> CataloguedCurve(const Model& m, const std::string& wheel)
{
    WheelCurve curve;
    const bool found = ScanFirst(m.catalogue.RsFan.get(), RowCounter::Bits8, {FieldKey(fan_column::kModel, wheel)},
                                 [&](const Recordset& r) {
                                     curve.largestFlow = FieldNumber(r, fan_column::kLargestFlow);
                                     curve.speed = FieldNumber(r, fan_column::kLargestSpeed);
                                     for (int k = 0; k < 5; ++k) curve.a[k] = FieldNumber(r, fan_column::kPressureCurve + k);
                                 });
    if (!found) return std::nullopt;
    return curve;
}

// What is wrong with the fan of side k of a sectional unit.
inline std::string SectionalFanFault(const Model& m, std::size_t k)
{
    const CircuitData& c = m.circuits;
    const std::optional<WheelCurve> curve = CataloguedCurve(m, c.FanMark[k]);
    if (!curve) return "fan " + c.FanMark[k] + " not in the catalogue";
    const double ratio = curve->speed / c.FanN[k];
    const double atCurveSpeed = c.AirFlow[k] * ratio;
    const std::string duty = " the duty " + std::to_string(c.AirFlow[k]) + " m3/h " + std::to_string(c.FanRes3[k]) +
                             " Pa of " + c.FanMark[k] + " at " + std::to_string(c.FanN[k]) + " rpm";
    if (atCurveSpeed > curve->largestFlow + 0.5)
        return "beyond its curve's end " + std::to_string(curve->largestFlow / ratio) + " m3/h:" + duty;
    const double P = curve->Pressure(atCurveSpeed) / ratio / ratio;
    if (std::fabs(P - c.FanRes3[k]) > 1 + 0.005 * std::fabs(P)) return "off its curve's " + std::to_string(P) + " Pa:" + duty;
    // The total pressure: the static one and the dynamic one in the wheel's outlet.
    const double v = m.unit.FanOutArea > 0 ? c.AirFlow[k] / 3600.0 / m.unit.FanOutArea : 0;
    const double total = c.FanRes3[k] + 1.2 * v * v / 2;
    const double air = AirPower(c.AirFlow[k], total);
    if (std::string below = BelowAirPower(c.FanRes4[k], c.AirFlow[k], total, 0); !below.empty()) return below;
    const std::string shaft = std::to_string(c.FanRes4[k]) + " kW";
    if (air < kLeastEfficiency * c.FanRes4[k])
        return "shaft power " + shaft + ", an efficiency of " + std::to_string(air / c.FanRes4[k]) + " at" + duty;
    if (c.MotN[k] < c.FanRes4[k]) return "motor of " + std::to_string(c.MotN[k]) + " kW below the shaft power " + shaft;
    return ShortOfTheSystem(c.FanRes3[k], c.AirFlow[k], EnteredSystem(m, k, SideDrops(m, k), c.AirFlow[k]));
}

// The first fault `judge(position, slot, element)` finds among the
// elements of the unit's sections; empty when it finds none.
// Element numbers (ElmNo) are those of the units composed of sections; a
// duct line's element results are judged with its chart, and the numbers a
// sectional unit before it left are none of its elements.
template <typename Judge> std::string FirstElementFault(const Model& m, Judge judge)
{
    if (!Traits(m).sectionList) return {};
    const SectionList& sec = m.sections;
    for (int i = 1; i <= sec.NSec && i <= 20; ++i)
        for (int slot = 1; slot <= 3; ++slot) {
            const std::size_t at = static_cast<std::size_t>(i), e = sec.ElmNo[at][static_cast<std::size_t>(slot)];
            if (e == 0 || e > kMaxElements) continue;
            if (std::string fault = judge(at, static_cast<std::size_t>(slot), e); !fault.empty()) return fault;
        }
    return {};
}

// An element that changes the air's temperature by itself (neither mixing
// it, nor recovering heat from the other stream, nor humidifying it) shows
// the capacity that does it; the one that shows none, or empty.
inline std::string ElementWithoutCapacity(const Model& m)
{
    return FirstElementFault(m, [&](std::size_t i, std::size_t slot, std::size_t e) -> std::string {
        const ElementData& el = m.elements;
        const int code = m.sections.SecType[i];
        const bool byItself = !section::kMixingCodes.Contains(code) && !RecoversHeat(code) && code != section::kHumidifier;
        if (el.CoilFlg[e] != 0 || el.CoilQ[e] > 0 || !byItself || !(std::fabs(el.ElmT2[e] - el.ElmT1[e]) > 0.5f)) return {};
        return "element " + m.sections.ElmName[i][slot] + " taking the air from " + std::to_string(el.ElmT1[e]) + " to " +
               std::to_string(el.ElmT2[e]) + " degC with " + std::to_string(el.CoilQ[e]) + " kW";
    });
}

// A heater of the unit whose capacity is not what the air takes at its
// side's flow shown; empty when every heater's is.
inline std::string HeaterFault(const Model& m)
{
    return FirstElementFault(m, [&](std::size_t i, std::size_t slot, std::size_t e) -> std::string {
        const ElementData& el = m.elements;
        const float t1 = el.ElmT1[e], t2 = el.ElmT2[e], Q = el.CoilQ[e];
        // A heater that works: it warms the air with a capacity.
        if (el.CoilFlg[e] != 0 || !(Q > 0) || !(t2 > t1)) return {};
        const std::size_t side = m.sections.SecSide[i] & 1;
        const auto flow = ParseNumber(m.view.main.Text3[side].Text);
        if (!flow) return "a heater at a flow shown as \"" + m.view.main.Text3[side].Text + "\"";
        const auto density = [](float t) { return 101325.0 / 287.05 / (273.15 + t); };
        const double taken = *flow / 3600 * 1.005 * (t2 - t1);
        if (taken * density(t2) * 0.98 - 0.05 <= Q && Q <= taken * density(t1) * 1.02 + 0.05) return {};
        return "heater " + m.sections.ElmName[i][slot] + " of " + std::to_string(Q) + " kW warming " + std::to_string(*flow) +
               " m3/h from " + std::to_string(t1) + " to " + std::to_string(t2) + " degC, which takes " +
               std::to_string(taken * density(t2)) + " kW";
    });
}

// A pressure box of side k showing a negative pressure.
inline std::string NegativePressure(const Model& m, std::size_t k)
{
    const MainWindowState& w = m.view.main;
    const std::pair<const char*, const std::string*> boxes[] = {
        {"static pressure", &w.Text2[k].Text}, {"unit loss", &w.Text9[k].Text},
        {"free pressure", &w.Text10[k].Text}, {"throttling", &w.Text12[k].Text}};
    for (const auto& [name, text] : boxes)
        if (!text->empty() && text->front() == '-') return std::string(name) + " shown as " + *text;
    return {};
}

} // namespace qo::test::range
