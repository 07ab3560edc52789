// A sectional unit under the belt drive, run (F5) as the user runs it: the
// wheel shown is the wheel whose catalogued curve gives the duty, at a speed
// it may turn at, driven by a motor keeping a tenth over the shaft power;
// the duty lies where that curve at the speed shown meets the system (the
// free pressure asked, taken along the system's parabola, and every
// element's drop); a duty outside the flow band the settings allow is
// told, and stands only where no motor and ratio of the catalogue gives one
// within the band; and a unit is refused only where none drives the wheel
// at all.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "numbers/Numbers.h"
#include "calc/FanChart.h"
#include "calc/SectionDrops.h"
#include "core/run/RangePhysics.h"
#include "core/run/RangeWalk.h"
#include "core/support/CatalogueAdding.h"
#include "inputs/MainInputs.h"
#include "model/RunResults.h"
#include "model/SectionCodes.h"
#include "properties/FanPage.h"
#include "run/RunDriver.h"
#include "unit/SectionEditing.h"

namespace qo {
namespace {

using test::PointEnd;
using test::RangeWalk;

int SizeEntryOf(const Model& m, const std::string& size)
{
    const auto& list = m.view.main.Combo2.List;
    const auto at = std::find(list.begin(), list.end(), size);
    return at == list.end() ? -1 : static_cast<int>(at - list.begin());
}

// The lower tier's fan moved behind every other lower section.
void LowerFanLast(Model& m)
{
    for (int moves = 0; moves < m.sections.NSec; ++moves) {
        int fan = 0;
        for (int i = 1; i <= m.sections.NSec; ++i)
            if (m.sections.SecType[i] == section::kFan && m.sections.SecTier[i] == 0) fan = i;
        bool last = true;
        for (int i = 1; i <= m.sections.NSec; ++i)
            if (i != fan && m.sections.SecTier[i] == 0 && m.sections.SecX1[i] > m.sections.SecX1[fan]) last = false;
        if (fan == 0 || last) return;
        m.sections.CurSec = static_cast<std::uint8_t>(fan);
        mnuMoveR_Click(m);
    }
}

// Sections the code names no constant for: the mixing section M2, the
// filter F4, and FNC1 (filter, heater and water cooler).
constexpr int kMixingM2 = 6, kFilterF4 = 4, kFilterHeaterWaterCooler = 32, kFilterHeaterDxCooler = 33;

struct BeltCase {
    friend void PrintTo(const BeltCase& c, std::ostream* os) { *os << c.what; }
    const char* what;
    const char* size;
    std::vector<int> lower; // section codes before the lower fan
    bool upperTier;         // a filter and a fan above
    const char* wheel;
    int flow, pressure;
    const char* coolerOutlet = nullptr; // the settings' cooler outlet, degC; nullptr keeps the family's
};

// The sectional family's unit of edition 0 (its fan alone) at `size`, the
// sections added from the catalogue window, and the belt drive with the
// wheel picked in the properties window's list of the size, loaded for both
// circuits.
void ComposeBeltUnit(Model& m, const BeltCase& c)
{
    const int entry = SizeEntryOf(m, c.size);
    ASSERT_GE(entry, 0) << c.size;
    SelectUnitSize(m, entry);
    for (const int code : c.lower) ASSERT_TRUE(test::AddFromCatalogue(m, {{CatalogueTreeId::Lower, test::CatalogueKey(code)}}));
    LowerFanLast(m);
    if (c.upperTier) {
        ASSERT_TRUE(test::AddFromCatalogue(m, {{CatalogueTreeId::Upper, test::CatalogueKey(section::kFilterEU3)},
                                               {CatalogueTreeId::Upper, test::CatalogueKey(section::kFan)}}));
    }
    PropWindowState& p = m.view.props;
    p.Combo2.List.resize(4);
    p.Combo2.ListIndex = 3;
    const auto wheel = std::find(p.Combo1.List.begin(), p.Combo1.List.end(), c.wheel);
    ASSERT_NE(wheel, p.Combo1.List.end()) << c.wheel << " is no wheel of " << c.size;
    p.Combo1.ListIndex = static_cast<int>(wheel - p.Combo1.List.begin());
    for (const std::uint8_t side : {std::uint8_t{0}, std::uint8_t{1}}) {
        m.circuits.CurSide = side;
        FanChart(m);
    }
    m.circuits.CurSide = 0;
    if (c.coolerOutlet) m.view.settings.Text10 = c.coolerOutlet;
}

struct BeltOutcome {
    test::PointRun run;
    Model m;
};

// The case's unit run and judged as the range walks judge a point.
BeltOutcome RunBeltCase(const BeltCase& c)
{
    RangeWalk walk(0, 0, 0);
    BeltOutcome out;
    if (!walk.Loaded()) {
        ADD_FAILURE() << "the sectional family does not load";
        return out;
    }
    ComposeBeltUnit(walk.Composed(), c);
    out.run = walk.Run({c.flow, c.pressure, -1}, &out.m);
    return out;
}

// The faults of the duty of side k: its wheel turns faster than it may, or
// its duty lies a step or more past the crossing with the system.
std::string BeltFault(const Model& m, std::size_t k)
{
    const CircuitData& c = m.circuits;
    const std::optional<test::range::WheelCurve> curve = test::range::CataloguedCurve(m, c.FanMark[k]);
    if (!curve) return "wheel " + c.FanMark[k] + " not in the catalogue";
    if (c.FanN[k] > curve->speed)
        return c.FanMark[k] + " at " + std::to_string(c.FanN[k]) + " rpm, above its " + std::to_string(curve->speed) + " rpm";
    const std::vector<std::string> wheels = WheelsOfSize(m.unit.SizeNo);
    if (std::find(wheels.begin(), wheels.end(), c.FanMark[k]) == wheels.end())
        return c.FanMark[k] + " is no wheel of size " + std::to_string(m.unit.SizeNo);
    const test::range::DutySystem system = test::range::EnteredSystem(m, k, test::range::SideDrops(m, k), c.AirFlow[k]);
    return test::range::PastTheSystem(c.FanRes3[k], c.AirFlow[k], system, 0);
}

// Each side that runs a fan: on its wheel's curve where it meets the system.
void ExpectTheBeltDutiesHold(const Model& m)
{
    ASSERT_TRUE(ResultsValid(m));
    EXPECT_EQ(test::range::SuccessFault(m), "");
    for (const int s : test::range::RunningSides(m)) {
        SCOPED_TRACE("side " + std::to_string(s));
        EXPECT_EQ(m.circuits.FanDes[s], 4);
        EXPECT_EQ(BeltFault(m, static_cast<std::size_t>(s)), "");
        EXPECT_GE(m.circuits.MotN[s], 1.1f * m.circuits.FanRes4[s]) << m.circuits.MotName[s];
    }
}

// The flow shown against the band of the duct-line deviations, 10 % each way.
bool WithinTheDuctLineBand(const Model& m, int s)
{
    const double asked = m.circuits.AirFlowIn[s], flow = m.circuits.AirFlow[s];
    return 0.9 * asked <= flow && flow <= 1.1 * asked;
}

class BeltDriveRun : public ::testing::TestWithParam<BeltCase> {};

// Runs that end in success within the band, and whose duties hold.
const BeltCase kSuccesses[] = {
    // The cooler's face velocity moves DOZ7 to DOZ12, whose list offers
    // the 630Z first: both fans run on the 630Z's curve, within its 2200 rpm.
    {"two tiers, size moved from DOZ7", "DOZ7", {section::kFilterEU3, section::kWaterCooler}, true, "500Z", 11000, 0},
    // The nearest ratio of the motor found, 1.1, turns the 500Z at 2618 rpm,
    // above its 2600; ratio 1.2 turns it at about 2400 rpm, some 5 % short.
    // (At DOZ6 the heater's face velocity would move the unit to DOZ7, whose
    // list offers the 450Z first.)
    {"the nearest ratio too fast", "DOZ7", {section::kFilterEU3, section::kFilterHeaterFan}, false, "500Z", 9000, 350},
    // No motor of the size lies between the 2.1 kW needed and the search's
    // bound of 2.2 kW; a 3 kW motor of 1435 rpm with ratio 1.0 fits.
    {"no motor within the search's bound", "DOZ20", {kMixingM2}, false, "710Z", 16250, 0},
    // At 0 Pa some 610 rpm meet the system, and the largest 2A ratio, 3.5,
    // turns the 630Z at 814 rpm behind the motor the search finds, a 0.75 kW
    // of 2850 rpm: some 5200 m3/h, half as much again. A 1.1 kW of 1420 rpm
    // with ratio 2.3 gives about 3570 m3/h.
    {"the rules' ratio far too slow a step down", "DOZ8", {}, false, "630Z", 3500, 0},
    // The search's 15 kW motor takes belt 3B, whose ratios reach no further
    // than 1.0: 1460 rpm and some 10240 m3/h, a sixth short. An 11 kW motor
    // with the 2A ratio 0.9 turns the 800Z at 1622 rpm (it may turn at 1800
    // rpm) and gives some 11430 m3/h.
    {"a 15 kW motor's belt too slow", "DOZ20", {}, false, "800Z", 12273, 1450},
    // The 450Z of DOZ6 reaches no 10000 m3/h at 300 Pa (below); the size's
    // other wheel, the 500Z, does, and a drive meets the system some 6 %
    // short.
    {"the size's larger wheel", "DOZ6", {}, false, "500Z", 10000, 300},
};

TEST_P(BeltDriveRun, SucceedsWithinTheBandOnTheShownWheel)
{
    const BeltOutcome o = RunBeltCase(GetParam());
    ASSERT_EQ(o.run.end, PointEnd::Success) << o.run.why;
    ExpectTheBeltDutiesHold(o.m);
    for (const int s : test::range::RunningSides(o.m)) {
        EXPECT_TRUE(WithinTheDuctLineBand(o.m, s)) << o.m.circuits.AirFlow[s] << " m3/h";
        EXPECT_EQ(o.m.circuits.FanB24[s], 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Units, BeltDriveRun, ::testing::ValuesIn(kSuccesses),
                         [](const testing::TestParamInfo<BeltCase>& info) { return "Case" + std::to_string(info.index); });

// The 630Z at 3500 m3/h and no free pressure takes some 0.15 kW. Of the
// drives within the band, a motor the search takes for that (2.2 kW at
// most) comes before a 7.5 kW one that turns the wheel a little nearer the
// speed the system needs (QM750-4 with ratio 2.4, 604 rpm).
TEST(BeltDriveRun, ADriveWithinTheBandTakesAMotorTheSearchTakes)
{
    const BeltOutcome o = RunBeltCase({"0.15 kW", "DOZ8", {}, false, "630Z", 3500, 0});
    ASSERT_EQ(o.run.end, PointEnd::Success) << o.run.why;
    ExpectTheBeltDutiesHold(o.m);
    EXPECT_TRUE(WithinTheDuctLineBand(o.m, 0)) << o.m.circuits.AirFlow[0] << " m3/h";
    EXPECT_LE(o.m.circuits.MotN[0], 2.2f) << o.m.circuits.MotName[0];
}

// The case's unit run as the user runs it, and the messages it shows.
struct BeltRunHeard {
    Model m;
    std::vector<std::string> told;
};

BeltRunHeard RunBeltCaseHeard(const BeltCase& c)
{
    RangeWalk walk(0, 0, 0);
    EXPECT_TRUE(walk.Loaded());
    ComposeBeltUnit(walk.Composed(), c);
    BeltRunHeard h{walk.Unit(), {}};
    for (int s = 0; s < 2; ++s) {
        EnterAirFlow(h.m, s, std::to_string(c.flow));
        EnterFreePressure(h.m, s, std::to_string(c.pressure));
    }
    ScriptedPrompt prompt;
    mnuRun_Click(h.m, prompt);
    h.told = prompt.texts();
    return h;
}

// The pressure the lower side's system asks at `flow`: the free pressure
// entered there and the unit's loss at that flow.
double SystemAsks(const Model& m, int flow, int freePressure)
{
    Model atTheFlow = m;
    atTheFlow.circuits.AirFlow[0] = static_cast<float>(flow);
    dPQO(atTheFlow, 0);
    return freePressure + test::range::SideDrops(atTheFlow, 0);
}

// The wheel of the lower side at its largest speed gives at least what the
// system asks at the flow asked: some speed within its limit meets the duty.
void ExpectTheDutyWithinReach(const Model& m, const std::string& wheel, int flow, int freePressure)
{
    const std::optional<test::range::WheelCurve> curve = test::range::CataloguedCurve(m, wheel);
    ASSERT_TRUE(curve);
    ASSERT_LE(flow, curve->largestFlow);
    EXPECT_GE(curve->Pressure(flow), SystemAsks(m, flow, freePressure));
}

// A speed of the 800Z of DOZ20 up to its 1800 rpm meets 26000 m3/h at 300
// Pa behind a filter and a mixing section (27000 m3/h behind two filters),
// yet no drive of the catalogue turns it there: the 2A ratio 0.8 would turn
// it above its limit, and the ratios of belt 3B, which motors of 15 kW and
// more take, go no further than 1.0. The fastest, an 11 kW motor with the
// 2A ratio 0.9 (1622 rpm), meets the system some 10 % short: the result
// stands, on the curve at the crossing, and the user is told, once, the
// flow and how far it lies from the flow asked, with a status that is no
// plain success.
TEST(BeltDriveRun, ADutyOutsideTheBandStandsAndIsTold)
{
    struct Behind {
        int second, flow;
    };
    for (const Behind b : {Behind{section::kMixingFilter, 26000}, Behind{kFilterF4, 27000}}) {
        SCOPED_TRACE(b.second);
        const BeltRunHeard h = RunBeltCaseHeard({"outside the band", "DOZ20", {section::kFilterEU3, b.second}, false, "800Z", b.flow, 300});
        const Model& m = h.m;
        ExpectTheBeltDutiesHold(m);
        ExpectTheDutyWithinReach(m, "800Z", b.flow, 300);
        EXPECT_FALSE(WithinTheDuctLineBand(m, 0)) << m.circuits.AirFlow[0] << " m3/h";
        EXPECT_EQ(m.circuits.FanB24[0], 1);
        EXPECT_NE(m.view.main.Label4, "Расчёт выполнен успешно!");
        EXPECT_NE(m.view.main.Label4, "");
        ASSERT_EQ(h.told.size(), 1u) << ::testing::PrintToString(h.told);
        const std::string& told = h.told.front();
        const float off = (m.circuits.AirFlow[0] / static_cast<float>(b.flow) - 1) * 100; // per cent
        for (const std::string& part : {Format(m.circuits.AirFlow[0], 0), std::to_string(b.flow), Format(off, 1)})
            EXPECT_NE(told.find(part), std::string::npos) << part << " in " << told;
    }
}

// Two-tier units under the belt drive, the supply's cooler before its fan
// (at DOZ12 at its rows' border, so that the supply's selection runs more
// than one pass, each ending in a Calculate step that names the unit and
// moves the current circuit): each side shows its own fan where its own
// wheel at its speed meets its own system, no pass selecting the other
// circuit in its place.
TEST(BeltDriveRun, EveryPassSelectsTheCircuitItIsFor)
{
    const BeltRunHeard h = RunBeltCaseHeard({"DOZ12", "DOZ12", {kFilterHeaterDxCooler}, true, "630Z", 6625, 500, "14.5"});
    ExpectTheBeltDutiesHold(h.m);
    EXPECT_EQ(test::range::RunningSides(h.m), (std::vector<int>{0, 1}));
}

// Duties above the wheel's curve at its largest speed, where the free
// pressure and the unit's loss at the flow asked ask more than the curve
// gives there, or the flow lies beyond the curve's end: no speed within the
// wheel's limit meets them, whatever drive turns it. The run refuses,
// asking for a larger size, and shows no result: no drive's duty far short
// of the flow asked. (The two-tier unit's size is moved by its heater's
// face velocity first, and the user told so.)
const BeltCase kAboveTheCurve[] = {
    // The 450Z's curve ends at 9000 m3/h.
    {"the flow beyond the curve's end", "DOZ6", {}, false, "450Z", 9500, 100},
    {"DOZ6 at 300 Pa", "DOZ6", {}, false, "450Z", 10000, 300},
    {"two tiers, the supply at DOZ6", "DOZ6", {kFilterHeaterWaterCooler}, true, "450Z", 10000, 300},
    {"no speed meets the system, DOZ8", "DOZ8", {}, false, "500Z", 11685, 350},
    {"no speed meets the system, DOZ7", "DOZ7", {}, false, "500Z", 11138, 300},
    {"no speed meets the system, DOZ12", "DOZ12", {}, false, "710Z", 22014, 600},
    {"a sixth short at DOZ25", "DOZ25", {section::kFilterEU3, section::kMixingFilter}, false, "800Z", 21250, 1500},
};

class BeltDutyAboveTheCurve : public ::testing::TestWithParam<BeltCase> {};

TEST_P(BeltDutyAboveTheCurve, IsRefusedAskingForALargerSize)
{
    const BeltCase& c = GetParam();
    const BeltRunHeard h = RunBeltCaseHeard(c);
    const std::optional<test::range::WheelCurve> curve = test::range::CataloguedCurve(h.m, c.wheel);
    ASSERT_TRUE(curve);
    const double asked = SystemAsks(h.m, c.flow, c.pressure);
    EXPECT_TRUE(c.flow > curve->largestFlow || curve->Pressure(c.flow) < asked) << curve->Pressure(c.flow) << " Pa of " << asked;
    ASSERT_FALSE(h.told.empty());
    EXPECT_EQ(h.told.back(), "Нет вариантов! Попробуйте увеличить типоразмер установки (размер рабочего колеса вентилятора).");
    EXPECT_FALSE(ResultsValid(h.m));
    EXPECT_EQ(h.m.view.main.Text3[0].Text, "");
    EXPECT_EQ(h.m.view.main.Text2[0].Text, "");
}

INSTANTIATE_TEST_SUITE_P(Units, BeltDutyAboveTheCurve, ::testing::ValuesIn(kAboveTheCurve),
                         [](const testing::TestParamInfo<BeltCase>& info) { return "Case" + std::to_string(info.index); });

// At no free pressure the 800Z of DOZ25 meets 31525 m3/h (20500 m3/h) at
// some 1775 rpm (1150 rpm) within its 1800 rpm, yet its curve there, as at
// every speed down to some 1040 rpm, ends above the system: at 31666 m3/h
// and 1781 rpm the unit asks some 170 Pa where the curve's end gives 294
// Pa. The drives nearest that speed meet the system past the catalogued
// curve, delivering more than it shows. The run refuses with the rules'
// message rather than tell a far slower drive's duty (some 18400 m3/h at
// 1036 rpm).
TEST(BeltDriveRun, NoDutyFarShortOfADutyPastTheCurve)
{
    for (const int flow : {31525, 20500}) {
        SCOPED_TRACE(flow);
        const BeltRunHeard h = RunBeltCaseHeard({"past the curve", "DOZ25", {}, false, "800Z", flow, 0});
        ExpectTheDutyWithinReach(h.m, "800Z", flow, 0);
        const std::optional<test::range::WheelCurve> curve = test::range::CataloguedCurve(h.m, "800Z");
        ASSERT_TRUE(curve);
        EXPECT_GT(curve->Pressure(curve->largestFlow), SystemAsks(h.m, static_cast<int>(curve->largestFlow), 0) + 50);
        ASSERT_EQ(h.told.size(), 1u) << ::testing::PrintToString(h.told);
        const std::string& told = h.told.front();
        EXPECT_TRUE(told == "Превышение допустимой частоты вращения рабочего колеса" ||
                    told.rfind("Нет вариантов. Попробуйте изменить критерии подбора!", 0) == 0)
            << told;
        EXPECT_FALSE(ResultsValid(h.m));
        EXPECT_EQ(h.m.view.main.Text3[0].Text, "");
    }
}

} // namespace
} // namespace qo
