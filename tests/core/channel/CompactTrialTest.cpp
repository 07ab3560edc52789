// The variant enumeration weighs every candidate with the unit's elements
// worked out at the flows it tries: once it has listed them, the unit stands
// as it found it, so that what a run shows is what its choice works out.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "channel/VariantSelections.h"
#include "core/run/CompactUnits.h"
#include "model/SectionCodes.h"
#include "run/RunDriver.h"

namespace qo {
namespace {

struct TrialCase {
    const char* what;
    Model (*unit)();
};

Model CoolerUnit()
{
    return test::CompactUnit({{3, 0, 0}, {section::kWaterCooler, 0, 1}, {section::kHeater, 0, 2}, {13, 0, 3}}, "1000", "300");
}

Model ElectricHeaterUnit() { return test::CompactUnit({{3, 0, 0}, {section::kElectricHeater, 0, 1}, {13, 0, 2}}, "2500", "200"); }

Model TwoStreamUnit()
{
    return test::CompactUnit({{3, 0, 0}, {42, 2, 1}, {12, 0, 2}, {13, 0, 3}, {3, 1, 0}, {13, 1, 2}}, "3000", "150");
}

// The unit's state weighing a candidate changes: the coils' results and
// flags, the rows, stages, outlet air and carried temperatures of the
// elements, the drops, flags, working flows and losses, the fan's top
// speed, the free areas of the candidate's size, the elements' edit marks,
// the size in hand, and the properties page's carried temperature,
// calculation code and results.
struct WorkedState {
    CoilResults coils;
    ElementData::PerElement ElmT1, ElmTw1, ElmEff, ElmI2;
    ElementData::PerElementByte ElmRows, ElmRH2;
    SectionDrops drops;
    std::array<std::uint8_t, 21> flags;
    std::array<float, 2> flows, losses, recovery;
    decltype(CircuitData::FanNmax) topSpeeds;
    decltype(SectionList::ElmArea) areas;
    float fanArea;
    decltype(SectionList::ElmUser) edited;
    std::uint8_t variantSize;
    float carried;
    std::uint8_t calcCode;
    std::vector<std::optional<std::string>> page;
    bool operator==(const WorkedState&) const = default;
};

WorkedState StateOf(const Model& m)
{
    const ElementData& e = m.elements;
    const PropWindowState& p = m.view.props;
    std::vector<std::optional<std::string>> page;
    for (const PropControl* c : {&p.Label14, &p.Label87, &p.Label27, &p.Label62, &p.Label36, &p.Text13}) page.push_back(c->Text);
    return {e,          e.ElmT1,           e.ElmTw1,          e.ElmEff,          e.ElmI2,           e.ElmRows,
            e.ElmRH2,   m.sections,        m.sections.SecFlagK, m.circuits.AirFlow, m.circuits.DPint, m.circuits.RecDP,
            m.circuits.FanNmax, m.sections.ElmArea, m.sections.AreaFan, m.sections.ElmUser, m.series.VariantSize,
            p.TCarry,   p.ElmCalcCode,     page};
}

TEST(CompactTrial, TheEnumerationLeavesTheUnitAsItFoundIt)
{
    const TrialCase cases[] = {
        {"a filter, the water cooler, a water heater and the fan at 1000 m3/h and 300 Pa", CoolerUnit},
        {"a filter, an electric heater and the fan at 2500 m3/h and 200 Pa", ElectricHeaterUnit},
        {"two streams with a heat recovery at 3000 m3/h and 150 Pa", TwoStreamUnit},
    };
    for (const TrialCase& c : cases) {
        SCOPED_TRACE(c.what);
        Model m = c.unit();
        m.view.settings.Text20 = "5";
        m.view.settings.Text19 = "5";
        m.view.settings.Text18 = "100";
        ScriptedPrompt prompt;
        const RunOutcome outcome = mnuRun_Click(m, prompt);
        ASSERT_NE(outcome, RunOutcome::Stopped);
        ASSERT_GE(m.sections.Tables.MSFlexGrid3[0].Rows(), 2) << m.view.main.Label4;
        const WorkedState before = StateOf(m);
        m.circuits.CurSide = 0;
        VariantsJXO(m, prompt);
        ASSERT_GE(m.sections.Tables.MSFlexGrid3[0].Rows(), 2);
        const WorkedState after = StateOf(m);
        EXPECT_EQ(after.flows, before.flows);
        EXPECT_EQ(after.losses, before.losses);
        EXPECT_EQ(after.recovery, before.recovery);
        EXPECT_TRUE(after.drops == before.drops);
        EXPECT_EQ(after.flags, before.flags);
        EXPECT_TRUE(after.coils == before.coils);
        EXPECT_EQ(after.topSpeeds, before.topSpeeds);
        EXPECT_TRUE(after.areas == before.areas);
        EXPECT_EQ(after.fanArea, before.fanArea);
        EXPECT_TRUE(after.edited == before.edited);
        EXPECT_EQ(after.variantSize, before.variantSize);
        EXPECT_EQ(after.carried, before.carried);
        EXPECT_EQ(after.calcCode, before.calcCode);
        EXPECT_EQ(after.page, before.page);
        EXPECT_TRUE(after == before);
    }
}

} // namespace
} // namespace qo
