// Every unit runs over its whole range: at flows and free pressures across
// what the unit takes, in every edition, a run ends in success with results
// a user can read (every number finite, the fans turning with power, the
// duty point on the fan's curve) or with a message about the unit itself;
// never with a message on the catalogue, whose files are whole. A sample
// of each range runs here; tests/sweep runs all of it.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "core/run/RangeWalk.h"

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

TEST(WholeRangeRuns, TheDefaultCompactUnitRunsAtSmallFlowsAndHighPressures)
{
    const RangeWalk walk(8, 0, 0);
    ASSERT_TRUE(walk.Loaded());
    for (const RangePoint& p : kSteepCompactPoints) {
        const PointRun run = walk.Run(p);
        EXPECT_EQ(run.end, PointEnd::Success) << Described(p, run);
    }
}

} // namespace
} // namespace qo
