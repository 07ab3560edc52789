// The sample catalogue delivers what its sectional sizes accept: in every
// edition, each size's accepted flow range at 300..600 Pa of free pressure
// is delivered by at least one fan-selection method, for the fan-only unit
// and for filter, heater and fan, with at most 5 % of the duties refused;
// and every size offers a direct drive and a belt drive on its wheels for
// part of that range.
// A coarse grid of the range keeps it cheap; scripts/sweep.sh walks all of it.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "catalogue/NewUnitWizard.h"
#include "core/run/RangeWalk.h"
#include "properties/FanPage.h"
#include "run/SizeCheck.h"

namespace qo {
namespace {

using test::PointEnd;
using test::RangePoint;
using test::RangeWalk;

constexpr int kCoverageFlows = 5;            // flows per size, the least and the largest among them
constexpr int kCoveragePressures[] = {300, 450, 600}; // Pa
constexpr double kRefusedAtMost = 0.05;

// The wizard's unit of the fan alone or of filter, heater and fan, each a section of its own.
void ComposeCoverageUnit(Model& m, bool filterAndHeater)
{
    WizardInputs in;
    in.flow = "10000";
    in.pressure = "300";
    in.choices.filter = filterAndHeater;
    in.choices.heater = filterAndHeater;
    ScriptedPrompt prompt;
    prompt.answers.push_back(PromptAnswer::No); // not combined
    ApplyNewUnit(m, prompt, in);
}

// The method a run selects its fan by: 0 frequency or direct drive, 1
// frequency, 2 direct drive, 3 belt drive with the wheel at `wheel` of the
// size's wheel list.
void ChooseMethod(Model& m, int method, int wheel)
{
    m.view.props.Combo2.List.resize(4);
    m.view.props.Combo2.ListIndex = method;
    m.view.props.Combo1.ListIndex = wheel;
}

// The unit at the size list's entry `sizeEntry`: choosing the size refills
// the wheel list, so the wheel is chosen after it.
void ChooseSize(RangeWalk& walk, int sizeEntry) { SelectUnitSize(walk.Composed(), sizeEntry); }

// A duty of the composed unit at its chosen size; `after` receives the unit as the run left it.
test::PointRun RunAt(const RangeWalk& walk, int flow, int pressure, Model* after = nullptr)
{
    return walk.Run(RangePoint{flow, pressure, -1}, after);
}

// The flows of a size's accepted range the grid runs at.
std::vector<int> CoverageFlows(int least, int most)
{
    std::vector<int> flows;
    for (int i = 0; i < kCoverageFlows; ++i) flows.push_back(least + (most - least) * i / (kCoverageFlows - 1));
    return flows;
}

struct Covered {
    int duties = 0, refused = 0;
    std::string refusals;
};

// Runs each duty by the methods in turn (the belt drive with each wheel of
// the size) until one succeeds; a run that fails its verdict (a message on
// the catalogue, a result against physics) fails the test.
Covered CoverSize(RangeWalk& walk, int sizeEntry, int sizeNumber)
{
    Covered c;
    ChooseSize(walk, sizeEntry);
    const Model& unit = walk.Unit();
    const int least = MinFlow(sizeNumber, 100), most = MaxFlowFirstRule(unit, sizeNumber, 100);
    const std::vector<std::string> wheels = WheelsOfSize(static_cast<std::uint8_t>(sizeNumber));
    for (const int flow : CoverageFlows(least, most))
        for (const int pressure : kCoveragePressures) {
            ++c.duties;
            bool delivered = false;
            std::string why;
            for (int method = 0; method <= 3 && !delivered; ++method)
                for (std::size_t w = 0; w < (method == 3 ? wheels.size() : 1) && !delivered; ++w) {
                    ChooseMethod(walk.Composed(), method, static_cast<int>(w));
                    Model after;
                    const test::PointRun run = RunAt(walk, flow, pressure, &after);
                    EXPECT_NE(run.end, PointEnd::Failure) << "size " << sizeNumber << " " << flow << " m3/h " << pressure
                                                           << " Pa method " << method << " wheel " << w << ": " << run.why;
                    if (method == 3 && run.end == PointEnd::Success) {
                        EXPECT_EQ(after.circuits.FanMark[0], wheels[w]) << "size " << sizeNumber << " " << flow << " m3/h";
                    }
                    delivered = run.end == PointEnd::Success;
                    if (!delivered) why += " [" + std::to_string(method) + "] " + run.why;
                }
            if (delivered) continue;
            ++c.refused;
            c.refusals += "\n  " + std::to_string(flow) + " m3/h " + std::to_string(pressure) + " Pa: " + why;
        }
    return c;
}

// The middle flows of the small sizes, between what their two-pole motors'
// lowest speed and their four-pole wheels give, at every pressure from 100
// to 600 Pa: the fan-only unit's frequency regulation delivers them.
TEST(SampleCatalogueMiddleFlows, TheSmallSizesDeliverThemAtEveryPressure)
{
    struct MiddleFlow {
        int sizeEntry, flow;
    };
    RangeWalk walk(0, 0, 0);
    ASSERT_TRUE(walk.Loaded());
    ComposeCoverageUnit(walk.Composed(), false);
    for (const MiddleFlow& d : {MiddleFlow{1, 4900}, MiddleFlow{2, 7100}})
        for (int pressure = 100; pressure <= 600; pressure += 100) {
            ChooseSize(walk, d.sizeEntry);
            ChooseMethod(walk.Composed(), 1, 0);
            const test::PointRun run = RunAt(walk, d.flow, pressure);
            EXPECT_EQ(run.end, PointEnd::Success) << "size entry " << d.sizeEntry << " " << d.flow << " m3/h " << pressure << " Pa: " << run.why;
        }
}

// The duties of a size's accepted range, on the coverage grid, that the
// method (with the wheel at `wheel` of the size's list) delivers; each run
// judged by its verdict, a belt drive's on the wheel chosen.
int Delivered(RangeWalk& walk, int sizeEntry, int sizeNumber, int method, int wheel)
{
    ChooseSize(walk, sizeEntry);
    ChooseMethod(walk.Composed(), method, wheel);
    const std::string wheelName = WheelsOfSize(static_cast<std::uint8_t>(sizeNumber))[static_cast<std::size_t>(wheel)];
    int delivered = 0;
    for (const int flow : CoverageFlows(MinFlow(sizeNumber, 100), MaxFlowFirstRule(walk.Unit(), sizeNumber, 100)))
        for (const int pressure : kCoveragePressures) {
            Model after;
            const test::PointRun run = RunAt(walk, flow, pressure, &after);
            EXPECT_NE(run.end, PointEnd::Failure) << "size " << sizeNumber << " " << flow << " m3/h " << pressure << " Pa method "
                                                  << method << " " << wheelName << ": " << run.why;
            if (run.end != PointEnd::Success) continue;
            ++delivered;
            if (method == 3) {
                EXPECT_EQ(after.circuits.FanMark[0], wheelName) << "size " << sizeNumber << " " << flow << " m3/h";
            }
        }
    return delivered;
}

// Every size offers a direct drive for part of its range, and every wheel of
// its belt list a belt drive, but the 10Z and 11Z: the belt drive's largest
// motor by wheel class gives those two none.
TEST(SampleCatalogueDrives, EverySizeHasADirectDriveAndABeltDriveOnEachWheel)
{
    RangeWalk walk(0, 0, 0);
    ASSERT_TRUE(walk.Loaded());
    ComposeCoverageUnit(walk.Composed(), false);
    const std::vector<std::string> entries = walk.Unit().view.main.Combo2.List;
    ASSERT_EQ(entries.size(), 8u);
    for (int entry = 0; entry < static_cast<int>(entries.size()); ++entry) {
        const int size = SizeFromEntry(CurrentEdition(walk.Unit()), entries[static_cast<std::size_t>(entry)]);
        EXPECT_GT(Delivered(walk, entry, size, 2, 0), 0) << "direct drive, size " << size;
        const std::vector<std::string> wheels = WheelsOfSize(static_cast<std::uint8_t>(size));
        for (std::size_t w = 0; w < wheels.size(); ++w) {
            if (wheels[w] == "10Z" || wheels[w] == "11Z") continue;
            EXPECT_GT(Delivered(walk, entry, size, 3, static_cast<int>(w)), 0) << "belt drive, size " << size << " " << wheels[w];
        }
    }
}

struct CoverageCase {
    int edition;
    bool filterAndHeater;
};

class SampleCatalogueCoverage : public ::testing::TestWithParam<CoverageCase> {};

TEST_P(SampleCatalogueCoverage, EverySectionalSizeDeliversItsAcceptedFlows)
{
    const CoverageCase param = GetParam();
    RangeWalk walk(0, param.edition, 0);
    ASSERT_TRUE(walk.Loaded());
    ComposeCoverageUnit(walk.Composed(), param.filterAndHeater);
    const std::vector<std::string>& entries = walk.Unit().view.main.Combo2.List;
    ASSERT_FALSE(entries.empty());
    for (int entry = 0; entry < static_cast<int>(entries.size()); ++entry) {
        const int size = SizeFromEntry(CurrentEdition(walk.Unit()), entries[static_cast<std::size_t>(entry)]);
        const Covered c = CoverSize(walk, entry, size);
        EXPECT_LE(c.refused, kRefusedAtMost * c.duties) << "size " << size << ": " << c.refused << " of " << c.duties
                                                        << " duties refused" << c.refusals;
    }
}

INSTANTIATE_TEST_SUITE_P(Editions, SampleCatalogueCoverage,
                         ::testing::Values(CoverageCase{0, false}, CoverageCase{0, true}, CoverageCase{3, false},
                                           CoverageCase{3, true}, CoverageCase{4, false}, CoverageCase{4, true},
                                           CoverageCase{5, false}, CoverageCase{5, true}),
                         [](const ::testing::TestParamInfo<CoverageCase>& info) {
                             return "Edition" + std::to_string(info.param.edition) +
                                    (info.param.filterAndHeater ? "FilterHeaterFan" : "FanOnly");
                         });

} // namespace
} // namespace qo
