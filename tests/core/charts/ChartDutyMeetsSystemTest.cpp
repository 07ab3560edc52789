// The duty a fan chart shows is where the fan meets the system, as an
// engineer with the results and a calculator checks it: at the flow shown,
// the fan's pressure is what the system asks there (the asked free pressure
// carried along its parabola through the entered flow, the unit's own loss
// and the throttling shown), within what one step of the march (1 m3/h) and
// the whole pascals shown leave. No pressure shown is negative. The cases
// are units of each family run (F5) as the user runs them, at small and at
// no free pressure, and at flows where the fan's lower flow limit lies past
// its meeting with the system.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "catalogue/CatalogueGroups.h"
#include "core/run/RangeWalk.h"
#include "core/support/CatalogueAdding.h"
#include "model/FanChartModel.h"
#include "model/Model.h"
#include "model/UnitFamily.h"
#include "numbers/Numbers.h"

namespace qo {
namespace {

// A shown number; a box left empty (the roof fan's unit loss) counts as none.
double Shown(const std::string& text)
{
    if (text.empty()) return 0;
    const std::optional<double> v = ParseNumber(text);
    EXPECT_TRUE(v.has_value()) << "\"" << text << "\" is no number";
    return v.value_or(NAN);
}

// What one side of a run shows of its fan's duty.
struct ShownDuty {
    const FanChartModel* chart;
    double enteredFlow, askedFree;              // m3/h, Pa
    double fan, unitLoss, throttling, free;     // the boxes P, the unit's loss, Pдор, Pсв
};

ShownDuty DutyOfSide(const Model& m, std::size_t k)
{
    const MainWindowState& w = m.view.main;
    const bool compact = Family(m) == UnitFamily::Compact;
    return {compact ? &m.view.props.CompactChart[k] : &w.Picture3Chart,
            m.circuits.AirFlowIn[k],
            Shown(w.Text13[k].Text),
            Shown(w.Text2[k].Text),
            Shown(w.Text9[k].Text),
            Shown(w.Text12[k].Text),
            Shown(w.Text10[k].Text)};
}

// What is wrong with a side's duty; empty when nothing is.
std::string MeetingFault(const ShownDuty& d)
{
    for (const double p : {d.fan, d.unitLoss, d.throttling, d.free})
        if (!(p >= 0)) return "a pressure of " + std::to_string(p) + " Pa shown";
    const double L = d.chart->dutyFlow, P = d.chart->dutyPressure;
    const double ratio = L / d.enteredFlow;
    const double system = d.askedFree * ratio * ratio + d.unitLoss + d.throttling;
    // One step's rise of the system parabola, one of the fan curve (taken
    // generously), and half a pascal of each of the two rounded boxes.
    const double step = 2 * d.askedFree * L / (d.enteredFlow * d.enteredFlow) + 0.01 * std::fabs(P) + 1;
    if (std::fabs(P - system) > step + 1) {
        return "at " + std::to_string(L) + " m3/h the fan gives " + std::to_string(P) + " Pa and the system asks " +
               std::to_string(system) + " Pa";
    }
    if (std::fabs(d.free - (P - d.unitLoss - d.throttling)) > 1.5) return "free pressure " + std::to_string(d.free) + " Pa shown";
    return {};
}

struct Case {
    const char* what;
    int entry, edition, flow, pressure;
    const char* added = nullptr; // the designation of a section added from the catalogue window
    CatalogueTreeId tree = CatalogueTreeId::Lower;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

// The section whose designation begins with `designation` added as the user adds it.
bool AddOffered(Model& m, CatalogueTreeId tree, const std::string& designation)
{
    for (const test::CatalogueEntry& entry : test::OfferedSections(m, tree))
        if (entry.text.rfind(designation + " ", 0) == 0) return test::AddAsTheUserDoes(m, entry.tree, entry.key);
    return false;
}

class ChartDutyMeetsSystem : public ::testing::TestWithParam<Case> {};

TEST_P(ChartDutyMeetsSystem, TheFanMeetsTheSystemAtTheFlowShown)
{
    const Case& c = GetParam();
    test::RangeWalk walk(c.entry, c.edition, 0);
    ASSERT_TRUE(walk.Loaded());
    if (c.added != nullptr) {
        ASSERT_TRUE(AddOffered(walk.Composed(), c.tree, c.added)) << c.added;
    }
    Model after;
    const test::PointRun run = walk.Run({c.flow, c.pressure}, &after);
    ASSERT_EQ(run.end, test::PointEnd::Success) << run.why;
    const std::vector<int> sides = test::range::RunningSides(after);
    ASSERT_FALSE(sides.empty());
    for (const int s : sides) {
        const ShownDuty duty = DutyOfSide(after, static_cast<std::size_t>(s));
        EXPECT_EQ(MeetingFault(duty), "") << "side " << s;
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Families, ChartDutyMeetsSystem, ::testing::Values(
    // The mini supply units' fans meet these systems below their lower flow limit.
    Case{"MiniSupply605At600", 2, 0, 605, 600},
    Case{"MiniSupply605At500Edition3", 2, 3, 605, 500},
    Case{"MiniSupply605At550Edition4", 2, 4, 605, 550},
    Case{"MiniSupply254At350Edition5", 2, 5, 254, 350},
    Case{"MiniSupply254At400", 2, 0, 254, 400},
    Case{"MiniSupply500At30", 2, 0, 500, 30},
    Case{"MonoblockAtNoPressure", 1, 0, 2000, 0},
    Case{"RectangularLineAtNoPressure", 3, 0, 1000, 0},
    Case{"RoofFanAtNoPressure", 4, 0, 1500, 0},
    Case{"RoofFanAt30Pa", 4, 0, 1000, 30},
    Case{"SecondRectangularLineAtNoPressure", 6, 0, 2000, 0},
    Case{"RoundLineAtNoPressure", 7, 0, 700, 0},
    // A compact unit's parts of its fan's pressure, each rounded alone, show no negative free pressure.
    Case{"CompactWithHeaterN1", 8, 0, 600, 0, "N1"},
    Case{"CompactWithHeaterN1AtASmallPressure", 8, 0, 600, 4, "N1"},
    Case{"CompactWithSilencerS1", 8, 0, 1200, 0, "S1"},
    Case{"CompactWithFilterF4", 8, 0, 1200, 0, "F4"},
    Case{"CompactWithElectricHeaterE1", 8, 0, 950, 0, "E1"},
    Case{"CompactWithRecuperatorR1", 8, 0, 750, 0, "R1", CatalogueTreeId::Both}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.what); });
// clang-format on

} // namespace
} // namespace qo
