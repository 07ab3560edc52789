// The duty of a duct line, a monoblock, a mini supply unit or a roof fan as
// an engineer checks it with the catalogue's fan curve and a calculator:
//   - the working flow lies within the band the settings allow about the
//     entered flow;
//   - the throttling shown is the fan's real surplus there: the catalogued
//     fan pressure (less the dynamic pressure of the model's cross-section
//     where the catalogue gives the total pressure; at a raised speed taken
//     there by the fan laws) less what the system asks (the free pressure
//     entered along its parabola and the unit's loss shown);
//   - a fan run at a raised speed takes the power the fan laws give it (the
//     power at the matching point of its catalogued speed times the cube of
//     the speed ratio), at least the air power it moves.
// The heater outlet temperature of the settings has nothing to do with any
// of it: the same points are judged at 18 (as shipped), 30 and 40 degC.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "channel/VariantList.h"
#include "core/run/RangeWalk.h"
#include "model/Model.h"
#include "model/Settings.h"
#include "model/UnitFamily.h"
#include "numbers/Numbers.h"

namespace qo {
namespace {

struct Point {
    int flow, pressure; // m3/h, Pa
};

struct FamilyPoints {
    const char* what;
    int entry; // family menu entry
    std::vector<Point> points;
};

// Points where a band's ceiling or a throttling written in another air
// density than the system would leave the band or refuse a variant within it
// (the first of each family), and others across the range.
const std::vector<FamilyPoints>& Families()
{
    static const std::vector<FamilyPoints> families{
        {"monoblock", 1, {{100, 75}, {150, 175}, {400, 150}, {1000, 300}, {2000, 100}}},
        {"mini supply", 2, {{260, 25}, {300, 200}, {600, 100}, {1200, 300}}},
        {"rectangular line", 3, {{100, 175}, {500, 300}, {1500, 200}, {3000, 400}}},
        {"roof fan", 4, {{1000, 300}, {400, 250}, {1500, 100}, {3000, 200}}},
        {"second rectangular line", 6, {{110, 325}, {100, 300}, {470, 850}, {1000, 200}, {2500, 700}}},
        {"round line", 7, {{110, 75}, {300, 100}, {200, 150}, {600, 250}}},
    };
    return families;
}

const char* const kOutletSettings[] = {"18", "30", "40"};

// The catalogued pressure of curve row `row` at `flow` m3/h: its polynomial
// with the highest power first.
double CurvePressure(const SeriesCatalogue& s, int row, double flow)
{
    double p = 0;
    for (const double c : s.CatPoly[static_cast<std::size_t>(row)]) p = p * flow + c;
    return p;
}

// The dynamic pressure of `flow` m3/h in the cross-section of size row `size`
// (two sides in cm), Pa, at the 1.2 kg/m3 of the catalogue.
double DynamicPressure(const SeriesCatalogue& s, int size, double flow)
{
    const auto& sides = s.SizeTab[static_cast<std::size_t>(size)];
    const double v = flow / 3600 / (sides[0] * sides[1] / 1e4);
    return 1.2 * v * v / 2;
}

// What is wrong with the duty the unit shows; empty when nothing is.
std::string LineDutyFault(const Model& m)
{
    const MainWindowState& w = m.view.main;
    const SeriesCatalogue& s = m.series;
    const UnitFamily family = Family(m);
    const int R = s.ListFan[static_cast<std::size_t>(w.VariantIdx + 1)];
    const bool single = family == UnitFamily::MiniSupply || family == UnitFamily::RoofFan;
    const int curve = single ? static_cast<int>(std::lround(s.CatData[static_cast<std::size_t>(R)][0])) : R;
    const bool total = family != UnitFamily::SecondRectangularLine && family != UnitFamily::RoundLine;
    const std::string& line = w.List2.List.at(static_cast<std::size_t>(w.VariantIdx));
    const bool raised = line.rfind("(f)", 0) == 0;
    const double nominal = s.CatData[static_cast<std::size_t>(R)][2];
    const double speedRatio = raised ? s.CatInt3[0][static_cast<std::size_t>(R)] / nominal : 1;

    const Settings settings(m.view.settings);
    const double entered = m.circuits.AirFlowIn[0];
    const double low = entered * (1 - settings.FlowDeviationBelowDuctLines().value / 100);
    const double high = entered * (1 + settings.FlowDeviationAboveDuctLines().value / 100);
    const double d = w.Picture3Chart.dutyFlow;
    const std::string at = line + " at " + std::to_string(d) + " m3/h";
    if (!(low - 0.5 <= d && d <= high + 0.5))
        return at + ": outside the band " + std::to_string(low) + ".." + std::to_string(high) + " m3/h";

    // The fan's pressure at its running speed, by the fan laws.
    double fan = CurvePressure(s, curve, d / speedRatio) * speedRatio * speedRatio;
    if (total) fan -= DynamicPressure(s, s.VariantSize, d);
    const double asked = test::range::ShownNumber(w.Text13[0].Text) * (d / entered) * (d / entered) + test::range::ShownNumber(w.Text9[0].Text);
    const double surplus = fan - asked;
    const double throttling = test::range::ShownNumber(w.Text12[0].Text);
    // The throttling and the unit's loss are shown to the pascal.
    if (std::fabs(std::max(0.0, surplus) - throttling) > 1)
        return at + ": throttling " + w.Text12[0].Text + " Pa shown for a surplus of " + std::to_string(surplus) +
               " Pa (fan " + std::to_string(fan) + " Pa, system " + std::to_string(asked) + " Pa)";
    if (throttling > settings.PermittedThrottlingDuctLines().value) return at + ": throttling " + w.Text12[0].Text + " Pa";
    if (!raised) return {};

    // The power of the speed-regulated fan: kW at the catalogue's speed.
    const auto& D = s.CatPoly2[static_cast<std::size_t>(R)];
    const double atNominal = d / speedRatio;
    const double lawPower = (D[0] * atNominal * atNominal + D[1] * atNominal + D[2]) * std::pow(speedRatio, 3);
    const double power = test::range::ShownNumber(w.Text7[0].Text);
    const double air = d * w.Picture3Chart.dutyPressure / 3.6e6;
    // The power is shown to the watt.
    if (std::fabs(power - lawPower) > 0.0006) return at + ": power " + w.Text7[0].Text + " kW for " + std::to_string(lawPower) + " kW";
    if (power < air - 0.0006) return at + ": power " + w.Text7[0].Text + " kW below the air power " + std::to_string(air) + " kW";
    return {};
}

TEST(LineDutyBand, EveryVariantRunsWithinTheBandThrottledByItsSurplusAtEveryOutletSetting)
{
    int raisedVariants = 0;
    for (const FamilyPoints& f : Families()) {
        test::RangeWalk walk(f.entry, 0, 0);
        ASSERT_TRUE(walk.Loaded()) << f.what;
        for (const char* outlet : kOutletSettings) {
            walk.Composed().view.settings.Text5 = outlet;
            for (const Point& p : f.points) {
                SCOPED_TRACE(testing::Message() << f.what << " " << p.flow << " m3/h " << p.pressure << " Pa at " << outlet << " degC");
                Model after;
                const test::PointRun run = walk.Run({p.flow, p.pressure}, &after);
                if (run.end != test::PointEnd::Success) {
                    EXPECT_NE(run.end, test::PointEnd::Failure) << run.why;
                    continue;
                }
                // Each variant listed, as the user picks it, that the
                // window shows as a success (a mini supply unit's heater may
                // be too slow for another).
                ScriptedPrompt prompt;
                const int listed = static_cast<int>(after.view.main.List2.List.size());
                for (int i = 0; i < listed; ++i) {
                    if (i > 0 && (SelectVariant(after, prompt, i) != VariantShown::Shown || !ResultsValid(after) ||
                                  !test::range::SuccessShown(after.view.main.Label4)))
                        continue;
                    EXPECT_EQ(LineDutyFault(after), "") << "variant " << i;
                    raisedVariants += after.view.main.List2.List[static_cast<std::size_t>(i)].rfind("(f)", 0) == 0;
                }
            }
        }
    }
    // The catalogue's second line reaches its top speeds.
    EXPECT_GT(raisedVariants, 0);
}

// A variant that meets its system within the band, throttled by no more
// than the settings allow, is listed whatever the outlet setting: the second
// rectangular line at 100 m3/h and 300 Pa finds DIJ 60-30 H at 110 m3/h,
// throttled by 196 Pa of the 200 allowed.
TEST(LineDutyBand, AVariantWithinTheBandIsListedAtEveryOutletSetting)
{
    test::RangeWalk walk(6, 0, 0);
    ASSERT_TRUE(walk.Loaded());
    for (const char* outlet : kOutletSettings) {
        SCOPED_TRACE(outlet);
        walk.Composed().view.settings.Text5 = outlet;
        Model after;
        ASSERT_EQ(walk.Run({100, 300}, &after).end, test::PointEnd::Success);
        const std::vector<std::string>& lines = after.view.main.List2.List;
        const auto found = std::find(lines.begin(), lines.end(), "DIJ 60-30 H");
        ASSERT_NE(found, lines.end());
        ScriptedPrompt prompt;
        SelectVariant(after, prompt, static_cast<int>(found - lines.begin()));
        EXPECT_EQ(after.view.main.Text3[0].Text, "110");
        EXPECT_EQ(after.view.main.Text12[0].Text, "196");
        EXPECT_EQ(LineDutyFault(after), "");
    }
}

} // namespace
} // namespace qo
