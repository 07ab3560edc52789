// A compact unit's electric heater at a stage boundary: the smaller stage
// lowers the loss so that the fan runs where the heater needs the larger,
// the larger lets it run where the smaller would do. Each variant chosen
// shows one unit: the stage its section row names covers the heater's need
// at the flow shown, and the loss shown is the sum of the section drops
// shown, that stage's among them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/run/CompactUnits.h"
#include "core/run/RangePhysics.h"
#include "model/SectionCodes.h"
#include "numbers/Numbers.h"
#include "run/RunDriver.h"
#include "run/VariantChoice.h"

namespace qo {
namespace {
namespace heater_stage {

constexpr int kDropColumn = 7, kNameColumn = 1;

// The stage an electric heater's section row names: "JXO 50-25 E1/15", kW.
double NamedStage(const std::string& name)
{
    const std::size_t slash = name.rfind('/');
    return slash == std::string::npos ? 0 : test::range::ShownNumber(name.substr(slash + 1));
}

TEST(CompactHeaterStage, TheLossCountsTheStageTheRowNames)
{
    // F3, E1 from the settings' -28 degC to 18 degC, V1: 950 m3/h at 450 Pa
    // needs 15 kW at about 963 m3/h.
    Model m = test::ShippedCompactUnit({{section::kFilterEU3, 0, 0}, {section::kElectricHeater, 0, 1}, {section::kFan, 0, 2}},
                                       "950", "450");
    const std::uint8_t e = m.sections.ElmNo[2][1];
    int chosen = 0;
    ASSERT_TRUE(test::ForEachVariantChosen(m, [&](int, const std::string& name) {
        ++chosen;
        SCOPED_TRACE(name);
        ASSERT_EQ(m.view.main.Label4, "Расчёт выполнен успешно!");
        double drops = 0, stage = 0;
        const auto& cells = m.sections.Tables.MSFlexGrid1.Cells;
        for (std::size_t r = 1; r < cells.size() && r <= static_cast<std::size_t>(m.sections.NSec); ++r) {
            drops += test::range::ShownNumber(cells[r][kDropColumn]);
            if (m.sections.SecType[r] == section::kElectricHeater) stage = NamedStage(cells[r][kNameColumn]);
        }
        // Each drop shown to the tenth, the loss to the pascal.
        EXPECT_NEAR(test::range::ShownNumber(m.view.main.Text9[0].Text), drops, 0.5 + 0.05 * m.sections.NSec);
        // The air's need at the flow shown: rho V cp dT, the density the
        // outlet's at most.
        const double flow = test::range::ShownNumber(m.view.main.Text3[0].Text);
        const float t1 = m.elements.ElmT1[e], t2 = m.elements.ElmT2[e];
        const double need = 101325.0 / 287.05 / (273.15 + t2) * flow / 3600 * 1.005 * (t2 - t1);
        EXPECT_GE(stage, need - 0.05) << flow << " m3/h from " << t1 << " to " << t2 << " degC";
    }));
    EXPECT_GT(chosen, 0);
}

} // namespace heater_stage
} // namespace
} // namespace qo
