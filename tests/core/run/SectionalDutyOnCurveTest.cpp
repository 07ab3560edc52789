// A sectional unit of one fan section at a small free pressure: the fan's
// duty point is a point of its catalogued curve at the speed shown, and its
// shaft power is that of the air it moves there. Where the system meets the
// curve only beyond its last point, that fan at that speed is no variant.
#include <gtest/gtest.h>

#include <string>

#include "core/run/RangeWalk.h"
#include "core/run/SampleUnits.h"

namespace qo {
namespace {

using test::PointEnd;
using test::RangePoint;
using test::RangeWalk;

struct SectionalDutyCase {
    const char* size;
    int flow, pressure;
    const char* beltWheel; // the wheel of a belt drive; none: the default method
    bool meetsTheCurve = false; // a success on the curve is known
};

// The first four ended, before, in a duty beyond the end of the curve at its
// speed (DOZ6: 0.0 kW at 2128 rpm; DOZ12: 2.6 W at 1569 rpm; the belt drive
// at 8855 m3/h and 2850 rpm, where the 450Z curve ends at 8845 m3/h); the
// fifth meets the curve near its end. The belt drives after it, asked for no
// free pressure, meet the system a pascal below it and showed a free
// pressure of -1.
const SectionalDutyCase kDutyCases[] = {{"DOZ6", 7249, 0, nullptr},
                           {"DOZ12", 13946, 0, nullptr},
                           {"DOZ6", 7249, 100, nullptr},
                           {"DOZ6", 8500, 0, "450Z"},
                           {"DOZ6", 7249, 400, nullptr, true},
                           {"DOZ6", 12000, 0, "630Z"},
                           {"DOZ7", 5500, 0, "450Z"},
                           {"DOZ8", 7000, 0, "450Z"},
                           {"DOZ8", 9000, 0, "500Z"}};

int SizeListEntry(const Model& m, const std::string& size)
{
    const auto& list = m.view.main.Combo2.List;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i] == size) return static_cast<int>(i);
    return -1;
}

TEST(SectionalDutyOnCurve, AFanIsAVariantOnlyWhereTheSystemMeetsItsCatalogedCurve)
{
    const RangeWalk family(0, 0, 0);
    ASSERT_TRUE(family.Loaded());
    for (const SectionalDutyCase& c : kDutyCases) {
        SCOPED_TRACE(std::string(c.size) + " " + std::to_string(c.flow) + " m3/h " + std::to_string(c.pressure) + " Pa");
        RangeWalk walk = family;
        if (c.beltWheel != nullptr) test::ChooseBeltDrive(walk.Composed(), c.beltWheel);
        const int entry = SizeListEntry(walk.Unit(), c.size);
        ASSERT_GE(entry, 0);
        Model m;
        const test::PointRun run = walk.Run({c.flow, c.pressure, entry}, &m);
        ASSERT_NE(run.end, PointEnd::Failure) << run.why;
        if (c.meetsTheCurve) {
            EXPECT_EQ(run.end, PointEnd::Success) << run.why;
        }
        if (run.end != PointEnd::Success) continue;
        // The same judged from the selection's own numbers.
        const CircuitData& d = m.circuits;
        const double k = static_cast<double>(d.FanNmax[0]) / d.FanN[0];
        EXPECT_LE(d.AirFlow[0] * k, d.FanLmax[0] + 0.5) << d.FanMark[0] << " at " << d.FanN[0] << " rpm";
        const double airPower = d.AirFlow[0] * static_cast<double>(d.FanRes3[0]) / 3.6e6;
        EXPECT_GE(d.FanRes4[0], airPower);
        EXPECT_GT(d.FanRes3[0], 0);
    }
}

} // namespace
} // namespace qo
