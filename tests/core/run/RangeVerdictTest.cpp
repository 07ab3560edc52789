// The range walk's verdict on a success (core/run/RangeWalk.h with the
// physics of RangePhysics.h) judges what it says: each family's unit run to
// an ordinary success passes; the same results spoilt once, a little beyond
// what physics allows, fail; spoilt a little within it, they still pass. A
// duty is judged against its system in pascals at the duty's flow: 20 Pa
// short of it (or past it) fails, 2 Pa passes.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <ostream>
#include <string>

#include "core/run/RangeWalk.h"
#include "core/run/SampleUnits.h"

namespace qo {
namespace {

using test::PointEnd;
using test::PointRun;
using test::RangePoint;
using test::RangeWalk;

constexpr int kSectionalFamily = 0, kMonoblock = 1, kMiniSupply = 2, kRectangularLine = 3, kCompact = 8;

// A point of each family's range that runs to an ordinary success.
RangePoint OrdinaryPoint(int entry)
{
    switch (entry) {
    case kSectionalFamily: return {8000, 300};
    case kCompact: return {800, 300};
    case kMiniSupply: return {400, 200};
    default: return {1000, 200};
    }
}

// The family's unit as the run at its ordinary point left it; the
// sectional unit the new-unit wizard's, with filter, heater and cooler
// before its fan.
const Model& RanToSuccess(int entry)
{
    static std::map<int, Model> ran;
    auto [at, added] = ran.try_emplace(entry);
    if (added && entry == kSectionalFamily) {
        const RangePoint p = OrdinaryPoint(entry);
        at->second = test::WizardUnit(std::to_string(p.flow), std::to_string(p.pressure));
        ScriptedPrompt prompt;
        EXPECT_EQ(mnuRun_Click(at->second, prompt), RunOutcome::Ended);
        EXPECT_TRUE(test::range::SuccessShown(at->second.view.main.Label4)) << at->second.view.main.Label4;
    } else if (added) {
        const RangeWalk walk(entry, 0, 0);
        EXPECT_TRUE(walk.Loaded());
        const PointRun run = walk.Run(OrdinaryPoint(entry), &at->second);
        EXPECT_EQ(run.end, PointEnd::Success) << run.why;
    }
    return at->second;
}

TEST(RangeVerdict, OrdinaryRunsOfEveryFamilyPass)
{
    for (const int entry : test::WalkedFamilies()) {
        SCOPED_TRACE(test::FamilyName(entry));
        EXPECT_EQ(test::range::SuccessFault(RanToSuccess(entry)), "");
    }
}

// The first element of the unit warming the air with a capacity.
std::size_t WorkingHeater(const Model& m)
{
    for (std::size_t e = 1; e <= kMaxElements; ++e)
        if (m.elements.CoilQ[e] > 0 && m.elements.ElmT2[e] > m.elements.ElmT1[e] + 1 && m.elements.CoilFlg[e] == 0) return e;
    return 0;
}

// The first element of the unit cooling the air with a capacity.
std::size_t WorkingCooler(const Model& m)
{
    for (std::size_t e = 1; e <= kMaxElements; ++e)
        if (m.elements.CoilQ[e] > 0 && m.elements.ElmT2[e] < m.elements.ElmT1[e] - 1 && m.elements.CoilFlg[e] == 0) return e;
    return 0;
}

// The capacity the heater's air takes, kW, at the density `atOutlet` or inlet.
double Taken(const Model& m, std::size_t e, bool atOutlet)
{
    const double flow = *ParseNumber(m.view.main.Text3[0].Text);
    const double t = atOutlet ? m.elements.ElmT2[e] : m.elements.ElmT1[e];
    return flow / 3600 * 1.005 * (m.elements.ElmT2[e] - m.elements.ElmT1[e]) * 101325.0 / 287.05 / (273.15 + t);
}

// The first section on the supply side with a drop.
std::size_t SupplySectionWithADrop(const Model& m)
{
    for (int i = 1; i <= m.sections.NSec; ++i)
        if ((m.sections.SecSide[i] & 1) == 0 && m.sections.SecDP[i] > 0 && !test::range::RecoversHeat(m.sections.SecType[i]))
            return static_cast<std::size_t>(i);
    return 0;
}

// What the sectional supply fan gives at its duty's flow beyond what its
// system asks there (negative: short of it), Pa.
double SectionalSurplus(const Model& m)
{
    const CircuitData& c = m.circuits;
    const test::range::DutySystem system = test::range::EnteredSystem(m, 0, test::range::SideDrops(m, 0), c.AirFlow[0]);
    return c.FanRes3[0] - system.Asked(c.AirFlow[0]);
}

// A section's drop raised until the sectional fan is `short` Pa short of
// its system at the duty's flow.
void SectionalShortBy(Model& m, double shortBy)
{
    const std::size_t i = SupplySectionWithADrop(m);
    ASSERT_NE(i, 0u);
    m.sections.SecDP[i] += static_cast<float>(SectionalSurplus(m) + shortBy);
}

// The chart of the duct-line or compact unit's supply.
FanChartModel& Chart(Model& m)
{
    return Family(m) == UnitFamily::Compact ? m.view.props.CompactChart[0] : m.view.main.Picture3Chart;
}

// The free pressure entered at which the chart's system asks `pressure` at
// `flow`, with the unit's loss shown at the chart's duty, Pa.
double FreeMeeting(const Model& m, const FanChartModel& chart, double flow, double pressure)
{
    const test::range::DutySystem system =
        test::range::EnteredSystem(m, 0, test::range::ShownNumber(m.view.main.Text9[0].Text), chart.dutyFlow);
    const test::range::DutySystem noFree{system.entered, 0, system.loss, system.duty};
    return (pressure - noFree.Asked(flow)) / (flow / system.entered) / (flow / system.entered);
}

// The chart's free pressure entered anew, so that at the duty's flow its
// system asks `pressure` Pa.
void ChartSystemAsks(Model& m, double pressure)
{
    const FanChartModel& chart = Chart(m);
    m.view.main.Text13[0].Text = std::to_string(std::lround(FreeMeeting(m, chart, chart.dutyFlow, pressure)));
}

// The chart's fan `by` Pa short of its system at the duty's flow: its
// throttling, which can be opened, no help.
void ChartShortBy(Model& m, double by) { ChartSystemAsks(m, Chart(m).dutyPressure + by); }

// The chart's fan giving `by` Pa more at the duty's flow than its system
// asks with the fan's throttling: the fan would deliver more.
void ChartPastBy(Model& m, double by)
{
    const double throttled = test::range::ShownNumber(m.view.main.Text12[0].Text);
    ChartSystemAsks(m, Chart(m).dutyPressure - throttled - by);
}

// The supply fan given the shaft power of `efficiency` at its duty's total
// pressure (the dynamic one in its outlet added), on a motor of twice that.
void RunAtEfficiency(Model& m, double efficiency)
{
    CircuitData& c = m.circuits;
    const double v = m.unit.FanOutArea > 0 ? c.AirFlow[0] / 3600.0 / m.unit.FanOutArea : 0;
    c.FanRes4[0] = static_cast<float>(test::range::AirPower(c.AirFlow[0], c.FanRes3[0] + 0.6 * v * v) / efficiency);
    c.MotN[0] = c.FanRes4[0] * 2;
}

struct Spoilt {
    const char* what;
    int entry;
    bool passes; // the spoilt results still within what physics allows
    std::function<void(Model&)> spoil;
    friend void PrintTo(const Spoilt& s, std::ostream* os) { *os << s.what; }
};

class SpoiltSuccess : public ::testing::TestWithParam<Spoilt> {};

TEST_P(SpoiltSuccess, IsJudgedByPhysics)
{
    Model m = RanToSuccess(GetParam().entry);
    ASSERT_EQ(test::range::SuccessFault(m), "");
    GetParam().spoil(m);
    if (HasFatalFailure()) return;
    const std::string fault = test::range::SuccessFault(m);
    if (GetParam().passes) EXPECT_EQ(fault, "");
    else EXPECT_NE(fault, "");
}

void ShiftFanPressure(Model& m, double share) { m.circuits.FanRes3[0] *= static_cast<float>(1 + share); }

INSTANTIATE_TEST_SUITE_P(RangeVerdict, SpoiltSuccess, ::testing::Values(
    // A sectional fan's duty on its catalogued curve.
    Spoilt{"the fan 2 % above its curve", kSectionalFamily, false, [](Model& m) { ShiftFanPressure(m, 0.02); }},
    Spoilt{"the fan 0.4 % above its curve", kSectionalFamily, true, [](Model& m) { ShiftFanPressure(m, 0.004); }},
    Spoilt{"a duty past the curve's end", kSectionalFamily, false, [](Model& m) {
        const auto curve = test::range::CataloguedCurve(m, m.circuits.FanMark[0]);
        ASSERT_TRUE(curve.has_value());
        m.circuits.AirFlow[0] = static_cast<float>((curve->largestFlow + 2) * m.circuits.FanN[0] / curve->speed);
    }},
    // Its shaft power against the air power, and its motor.
    Spoilt{"a shaft power of 1 % below the air power", kSectionalFamily, false, [](Model& m) {
        const CircuitData& c = m.circuits;
        m.circuits.FanRes4[0] = static_cast<float>(test::range::AirPower(c.AirFlow[0], c.FanRes3[0]) * 0.99);
    }},
    Spoilt{"an efficiency of 19 %", kSectionalFamily, false, [](Model& m) { RunAtEfficiency(m, 0.19); }},
    Spoilt{"an efficiency of 21 %", kSectionalFamily, true, [](Model& m) { RunAtEfficiency(m, 0.21); }},
    Spoilt{"a motor 1 % below the shaft power", kSectionalFamily, false,
           [](Model& m) { m.circuits.MotN[0] = m.circuits.FanRes4[0] * 0.99f; }},
    // Every element's drop in the fan's system.
    Spoilt{"an element's drop leaving the fan 20 Pa short", kSectionalFamily, false, [](Model& m) { SectionalShortBy(m, 20); }},
    Spoilt{"an element's drop leaving the fan 2 Pa short", kSectionalFamily, true, [](Model& m) { SectionalShortBy(m, 2); }},
    // A heater's capacity against the air it warms.
    Spoilt{"a heater 0.5 % above what its air takes", kSectionalFamily, false, [](Model& m) {
        const std::size_t e = WorkingHeater(m);
        ASSERT_NE(e, 0u);
        m.elements.CoilQ[e] = static_cast<float>((Taken(m, e, false) * 1.02 + 0.05) * 1.005);
    }},
    Spoilt{"a heater 0.5 % below what its air takes", kSectionalFamily, false, [](Model& m) {
        const std::size_t e = WorkingHeater(m);
        ASSERT_NE(e, 0u);
        m.elements.CoilQ[e] = static_cast<float>((Taken(m, e, true) * 0.98 - 0.05) * 0.995);
    }},
    Spoilt{"a heater 0.3 % within what its air takes", kSectionalFamily, true, [](Model& m) {
        const std::size_t e = WorkingHeater(m);
        ASSERT_NE(e, 0u);
        m.elements.CoilQ[e] = static_cast<float>((Taken(m, e, false) * 1.02 + 0.05) * 0.997);
    }},
    Spoilt{"a heater 0.3 % above the least its air takes", kSectionalFamily, true, [](Model& m) {
        const std::size_t e = WorkingHeater(m);
        ASSERT_NE(e, 0u);
        m.elements.CoilQ[e] = static_cast<float>((Taken(m, e, true) * 0.98 - 0.05) * 1.003);
    }},
    Spoilt{"a heater warming the air with 0 kW", kSectionalFamily, false, [](Model& m) {
        const std::size_t e = WorkingHeater(m);
        ASSERT_NE(e, 0u);
        m.elements.CoilQ[e] = 0;
    }},
    Spoilt{"a cooler cooling the air with 0 kW", kSectionalFamily, false, [](Model& m) {
        const std::size_t e = WorkingCooler(m);
        ASSERT_NE(e, 0u);
        m.elements.CoilQ[e] = 0;
    }},
    Spoilt{"a heater of 0 kW leaving the air as it came", kSectionalFamily, true, [](Model& m) {
        const std::size_t e = WorkingHeater(m);
        ASSERT_NE(e, 0u);
        m.elements.CoilQ[e] = 0;
        m.elements.ElmT2[e] = m.elements.ElmT1[e];
    }},
    // Pressures shown.
    Spoilt{"a free pressure of -1 Pa", kCompact, false, [](Model& m) { m.view.main.Text10[0].Text = "-1"; }},
    Spoilt{"a free pressure of 0 Pa", kCompact, true, [](Model& m) { m.view.main.Text10[0].Text = "0"; }},
    Spoilt{"a unit loss of -3 Pa", kSectionalFamily, false, [](Model& m) { m.view.main.Text9[0].Text = "-3"; }},
    Spoilt{"a flow shown as nan", kMonoblock, false, [](Model& m) { m.view.main.Text3[0].Text = "nan"; }},
    // A chart's duty on its curve, where the fan meets the system.
    Spoilt{"a duct line's duty 2 % above its curve", kRectangularLine, false,
           [](Model& m) { Chart(m).dutyPressure *= 1.02f; }},
    Spoilt{"a compact unit's duty 2 % above its curve", kCompact, false, [](Model& m) { Chart(m).dutyPressure *= 1.02f; }},
    Spoilt{"a mini unit's duty 20 Pa short of its system", kMiniSupply, false, [](Model& m) { ChartShortBy(m, 20); }},
    Spoilt{"a mini unit's duty 2 Pa short of its system", kMiniSupply, true, [](Model& m) { ChartShortBy(m, 2); }},
    Spoilt{"a duct line's duty 20 Pa short of its system", kRectangularLine, false, [](Model& m) { ChartShortBy(m, 20); }},
    Spoilt{"a duct line's duty 2 Pa short of its system", kRectangularLine, true, [](Model& m) { ChartShortBy(m, 2); }},
    Spoilt{"a compact unit's duty 20 Pa short of its system", kCompact, false, [](Model& m) { ChartShortBy(m, 20); }},
    Spoilt{"a compact unit's duty 2 Pa short of its system", kCompact, true, [](Model& m) { ChartShortBy(m, 2); }},
    Spoilt{"a monoblock's duty 20 Pa short of its system", kMonoblock, false, [](Model& m) { ChartShortBy(m, 20); }},
    Spoilt{"a monoblock's duty 2 Pa short of its system", kMonoblock, true, [](Model& m) { ChartShortBy(m, 2); }},
    Spoilt{"a duct line's duty 20 Pa past its system", kRectangularLine, false, [](Model& m) { ChartPastBy(m, 20); }},
    Spoilt{"a duct line's duty 2 Pa past its system", kRectangularLine, true, [](Model& m) { ChartPastBy(m, 2); }},
    Spoilt{"a compact unit's duty 20 Pa past its system", kCompact, false, [](Model& m) { ChartPastBy(m, 20); }},
    Spoilt{"a compact unit's duty 2 Pa past its system", kCompact, true, [](Model& m) { ChartPastBy(m, 2); }},
    Spoilt{"a chart's shaft power below the air power", kRectangularLine, false, [](Model& m) {
        const FanChartModel& chart = Chart(m);
        m.view.main.Text7[0].Text = Format(test::range::AirPower(chart.dutyFlow, chart.dutyPressure) * 0.9, 3);
    }}),
    [](const ::testing::TestParamInfo<Spoilt>& info) { return "case" + std::to_string(info.index); });

} // namespace
} // namespace qo
