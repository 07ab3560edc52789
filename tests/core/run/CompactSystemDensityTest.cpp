// A compact unit's system is weighed at one air density: the free pressure
// entered at the entered flow, the band's ceiling and the throttling. A
// speed-regulated fan, which meets the system at the entered flow, gives
// the entered free pressure there (the 5 Pa above it the speed steps allow
// at most), and the heater outlet the settings hold, which no element of
// the unit takes, moves no result.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/run/CompactUnits.h"
#include "core/run/RangePhysics.h"
#include "model/SectionCodes.h"
#include "run/RunDriver.h"
#include "run/VariantChoice.h"

namespace qo {
namespace {
namespace system_density {

// What the window shows of each variant chosen in turn: its name and the
// result boxes of the supply side.
std::vector<std::string> EveryVariantShown(Model& m)
{
    std::vector<std::string> shown;
    const GridContents& table = m.sections.Tables.MSFlexGrid3[0];
    test::ForEachVariantChosen(m, [&](int row, const std::string& name) {
        const MainWindowState& w = m.view.main;
        shown.push_back(name + " " + table.At(row, 1) + " | " + w.Label4 + " L " + w.Text3[0].Text + " P " + w.Text2[0].Text +
                        " loss " + w.Text9[0].Text + " free " + w.Text10[0].Text + " throttled " + w.Text12[0].Text + " N " +
                        w.Text7[0].Text);
    });
    return shown;
}

TEST(CompactSystemDensity, ARegulatedFanGivesTheEnteredFreePressure)
{
    Model m = test::ShippedCompactUnit({{section::kFilterEU3, 0, 0}, {section::kHeater, 0, 1}, {section::kFan, 0, 2}},
                                       "1200", "300");
    int regulated = 0;
    ASSERT_TRUE(test::ForEachVariantChosen(m, [&](int, const std::string& name) {
        if (name.find("(R)") == std::string::npos) return;
        ++regulated;
        SCOPED_TRACE(name);
        ASSERT_EQ(m.view.main.Text3[0].Text, "1200");
        const double free = test::range::ShownNumber(m.view.main.Text10[0].Text);
        EXPECT_GE(free, 300);
        EXPECT_LE(free, 305);
    }));
    EXPECT_GT(regulated, 0);
}

TEST(CompactSystemDensity, TheHeaterOutletSettingMovesNoResultOfAUnitWithoutHeater)
{
    Model m = test::ShippedCompactUnit({{section::kFilterEU3, 0, 0}, {section::kFan, 0, 1}}, "1200", "300");
    Model warm = m;
    warm.view.settings.Text5 = "30";
    const std::vector<std::string> shipped = EveryVariantShown(m);
    EXPECT_FALSE(shipped.empty());
    EXPECT_EQ(EveryVariantShown(warm), shipped);
}

} // namespace system_density
} // namespace
} // namespace qo
