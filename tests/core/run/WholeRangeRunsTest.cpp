// Every unit runs over its whole range: at flows and free pressures across
// what the unit takes, in every edition, a run ends in success with results
// a user can read (every number finite, the fans turning with power, the
// duty point on the fan's curve) or with a message about the unit itself;
// never with a message on the catalogue, whose files are whole. A sample
// of each range runs here; tests/sweep runs all of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "core/run/RangeWalk.h"
#include "core/support/CatalogueAdding.h"

namespace qo {
namespace {

using test::PointEnd;
using test::PointRun;
using test::RangePoint;
using test::RangeWalk;

std::string Described(const RangePoint& p, const PointRun& run)
{
    return std::to_string(p.flow) + " m3/h, " + std::to_string(p.pressure) + " Pa, size entry " +
           std::to_string(p.sizeIndex) + ": " + run.why;
}

// The points of the default compact unit near the top of its fans' curves,
// where a small flow meets a high pressure and the system curve climbs
// steeply: each one an ordinary unit that runs.
const RangePoint kSteepCompactPoints[] = {
    {100, 575}, {100, 600}, {100, 700}, {110, 575}, {110, 700}, {120, 675}, {120, 700}, {120, 800},
    {130, 700}, {130, 800}, {140, 700}, {140, 800}, {150, 550}, {150, 700}, {150, 800}, {160, 675},
    {160, 700}, {160, 800}, {170, 675}, {170, 700}, {170, 775}, {170, 800}, {180, 700}, {180, 775},
    {180, 800}, {190, 650}, {190, 700}, {200, 700}, {250, 675}, {290, 800}};

// A two-stream compact unit, the heat recovery R3 added as the user adds
// it, at a small flow and a high pressure: the supply the user picks and the
// exhaust run to success, not to a success behind a refusal.
TEST(WholeRangeRuns, ATwoStreamCompactUnitRunsAtASmallFlowAndAHighPressure)
{
    RangeWalk walk(8, 0, 0);
    ASSERT_TRUE(walk.Loaded());
    std::string offered;
    for (const test::CatalogueEntry& entry : test::OfferedSections(walk.Unit(), CatalogueTreeId::Both)) {
        offered += " " + entry.text;
        if (entry.text.rfind("R3", 0) == 0) {
            ASSERT_TRUE(test::AddAsTheUserDoes(walk.Composed(), entry.tree, entry.key));
        }
    }
    ASSERT_NE(walk.Unit().sections.TwoTier, 0) << "R3 is offered among" << offered;
    const PointRun run = walk.Run({170, 500});
    EXPECT_EQ(run.end, PointEnd::Success) << run.why;
}

// Sectional points of the third size at a flow its coils take too fast:
// the size check moves the size, warns, and the run goes on. The point
// ends as that run ends: in a success judged by physics, or in the answer
// of the size it moved to.
TEST(WholeRangeRuns, APointWhoseSizeWasMovedEndsAsTheRunThatFollows)
{
    const RangeWalk walk(0, 0, 0);
    ASSERT_TRUE(walk.Loaded());
    ASSERT_GT(walk.Sizes(), 2);
    for (const int pressure : {0, 200}) {
        const RangePoint p{21500, pressure, 2};
        Model after;
        const PointRun run = walk.Run(p, &after);
        ASSERT_NE(after.view.main.Combo2.ListIndex, 2) << "the size was not moved";
        if (test::range::SuccessShown(after.view.main.Label4)) EXPECT_EQ(run.end, PointEnd::Success) << Described(p, run);
        else EXPECT_EQ(run.why, "Нет вариантов. Попробуйте изменить критерии подбора!") << Described(p, run);
    }
}

// An edition and a language.
using EditionLanguage = std::tuple<int, int>;

class SteepCompactPoints : public ::testing::TestWithParam<EditionLanguage> {};

TEST_P(SteepCompactPoints, RunToSuccess)
{
    const RangeWalk walk(8, std::get<0>(GetParam()), std::get<1>(GetParam()));
    ASSERT_TRUE(walk.Loaded());
    for (const RangePoint& p : kSteepCompactPoints) {
        const PointRun run = walk.Run(p);
        EXPECT_EQ(run.end, PointEnd::Success) << Described(p, run);
    }
}

INSTANTIATE_TEST_SUITE_P(WholeRangeRuns, SteepCompactPoints,
                         ::testing::Values(EditionLanguage{0, 0}, EditionLanguage{3, 0}, EditionLanguage{4, 0},
                                           EditionLanguage{5, 0}, EditionLanguage{0, 1}),
                         [](const ::testing::TestParamInfo<EditionLanguage>& info) {
                             return "Edition" + std::to_string(std::get<0>(info.param)) +
                                    (std::get<1>(info.param) == 1 ? "English" : "Russian");
                         });

// A family menu entry and an edition.
using FamilyEdition = std::tuple<int, int>;

class SampledRange : public ::testing::TestWithParam<FamilyEdition> {};

// A sample of the unit's range, each edition a different quarter of it (a
// sectional unit's range, of every size, more thinly): every point runs to
// success or names the unit, and among them some succeed.
TEST_P(SampledRange, EveryPointRunsOrNamesTheUnit)
{
    const auto [entry, edition] = GetParam();
    const RangeWalk walk(entry, edition, edition == 5 ? 1 : 0);
    ASSERT_TRUE(walk.Loaded());
    const int flowEvery = entry == 0 ? 192 : 48, pressureEvery = entry == 0 ? 16 : 8;
    const int quarter = edition == 0 ? 0 : edition - 2;
    int successes = 0;
    for (const RangePoint& p : walk.Sample(flowEvery, pressureEvery, quarter * flowEvery / 4)) {
        const PointRun run = walk.Run(p);
        EXPECT_NE(run.end, PointEnd::Failure) << Described(p, run);
        successes += run.end == PointEnd::Success ? 1 : 0;
    }
    EXPECT_GT(successes, 0);
}

INSTANTIATE_TEST_SUITE_P(WholeRangeRuns, SampledRange,
                         ::testing::Combine(::testing::ValuesIn(test::WalkedFamilies()), ::testing::Values(0, 3, 4, 5)),
                         [](const ::testing::TestParamInfo<FamilyEdition>& info) {
                             std::string name = test::FamilyName(std::get<0>(info.param));
                             name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
                             return name + "Edition" + std::to_string(std::get<1>(info.param));
                         });

} // namespace
} // namespace qo
