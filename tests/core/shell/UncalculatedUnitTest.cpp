// An uncalculated unit looks as it did before its first run: what a run
// wrote into the unit's tables and windows goes with the invalidation.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "core/run/CompactUnits.h"
#include "core/run/SampleUnits.h"
#include "run/RunDriver.h"
#include "run/VariantChoice.h"
#include "shell/MainLayout.h"
#include "unit/DataCh.h"
#include "unit/AirFlowEntry.h"

namespace qo {
namespace {

int FanPosition(const Model& m)
{
    for (int i = 1; i <= m.sections.NSec; ++i)
        if (m.sections.SecType[i] == section::kFan) return i;
    return 0;
}

struct FanSectionShown {
    std::string length, mass, unitMass;
    float secL = 0;
};

FanSectionShown FanSection(const Model& m)
{
    const int i = FanPosition(m);
    const GridContents& grid = m.sections.Tables.MSFlexGrid1;
    return {grid.At(i, 5), grid.At(i, 6), m.view.main.Text11.Text, m.sections.SecL[i]};
}

// Size 25 at 12 000 m3/h and 500 Pa takes a wheel and motor for which the
// run lengthens the fan section; a change of the air flow gives the section
// back the catalogue's length and mass.
TEST(UncalculatedUnit, ALongFanSectionIsTheCatalogueSectionAgainAfterAnInputChange)
{
    Model m = test::WizardUnit("12000", "500", true, 5);
    RedrawFamily(m, 0);
    ASSERT_EQ(m.unit.SizeNo, 25);
    ASSERT_GT(FanPosition(m), 0);
    const FanSectionShown catalogue = FanSection(m);
    ScriptedPrompt prompt;
    ASSERT_EQ(mnuRun_Click(m, prompt), RunOutcome::Ended);
    ASSERT_EQ(m.run.CalcOk(), 1);
    const FanSectionShown ran = FanSection(m);
    EXPECT_EQ(ran.length, "1625");
    EXPECT_EQ(ran.mass, "1010");
    ASSERT_NE(ran.unitMass, catalogue.unitMass);

    EnterAirFlow(m, 0, "12500");
    ASSERT_EQ(m.run.CalcOk(), 0);
    const FanSectionShown after = FanSection(m);
    EXPECT_EQ(after.length, catalogue.length);
    EXPECT_EQ(after.mass, catalogue.mass);
    EXPECT_EQ(after.unitMass, catalogue.unitMass);
    EXPECT_FLOAT_EQ(after.secL, catalogue.secL);
    EXPECT_EQ(after.length, "1100");
    const int i = FanPosition(m);
    EXPECT_FLOAT_EQ(m.sections.SecX2[i] - m.sections.SecX1[i], 1100) << "the layout follows the catalogue length";
}

// The heat-recovery page's results (efficiency, supply temperature after
// the exchanger, heat transferred) and the mixing page's mixed temperature
// go with the invalidation, whichever flow changes.
TEST(UncalculatedUnit, TheRecoveryAndMixingResultsLeaveThePropertiesWindow)
{
    for (int side : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "flow of side " << side << " changed");
        Model m = test::CompactUnit({{3, 0, 0}, {53, 0, 1}, {42, 2, 2}, {12, 0, 3}, {13, 0, 4}, {3, 1, 0}, {13, 1, 3}});
        RedrawFamily(m, 0);
        ScriptedPrompt prompt;
        RunOutcome outcome = mnuRun_Click(m, prompt);
        ASSERT_EQ(outcome, RunOutcome::AwaitingSupplyPick) << testing::PrintToString(prompt.texts());
        m.sections.Tables.MSFlexGrid3Row[0] = 1;
        ASSERT_EQ(PickVariant(m, prompt, 0), RunOutcome::Ended);
        ASSERT_EQ(m.run.CalcOk(), 1);
        const PropWindowState& p = m.view.props;
        for (const PropControl* label : {&p.Label87, &p.Label27, &p.Label62, &p.Label36})
            ASSERT_NE(label->Shown(), "");

        EnterAirFlow(m, side, "3300");
        EXPECT_EQ(m.run.CalcOk(), 0);
        EXPECT_EQ(p.Label87.Shown(), "");
        EXPECT_EQ(p.Label27.Shown(), "");
        EXPECT_EQ(p.Label62.Shown(), "");
        EXPECT_EQ(p.Label36.Shown(), "");
    }
}

// The invalidation and the family switch empty the same results: every
// result part and every control that shows a result.
TEST(UncalculatedUnit, TheInvalidationAndTheFamilySwitchEmptyEveryResult)
{
    const std::pair<const char*, std::function<void(Model&)>> operations[] = {
        {"invalidation", [](Model& m) { DataCh(m, Invalidation::UserChange); }},
        {"family switch", [](Model& m) {
             ScriptedPrompt prompt;
             mnuU_Click(m, prompt, 8);
         }},
    };
    for (const auto& [name, operation] : operations) {
        SCOPED_TRACE(name);
        Model m = test::WizardUnit("10000", "300");
        RedrawFamily(m, 0);
        m.run.Set(Verdict::Valid);
        ForEachPropResult(m.view.props, [](PropControl& c) { c.Text = "77"; });
        m.view.main.Text2[1].Text = m.view.main.Text3[0].Text = "77";
        m.view.main.List2.List = {"77"};
        m.circuits.FanMark = {"800Z", "710Z"};
        m.series.ListFan[1] = 7;
        m.series.ListCount = 1;
        m.series.DutyL = 7;
        m.unit.FanNo = 7;
        m.elements.CoilQ[1] = 7;
        m.sections.SecDP[1] = 7;
        operation(m);
        EXPECT_FALSE(ResultsValid(m));
        ForEachPropResult(m.view.props, [](const PropControl& c) { EXPECT_EQ(c.Shown(), ""); });
        EXPECT_EQ(m.view.main.Text2[1].Text, "");
        EXPECT_EQ(m.view.main.Text3[0].Text, "");
        EXPECT_TRUE(m.view.main.List2.List.empty());
        // A sectional unit's speed starts again at the shown wheel's top speed.
        Model fresh;
        if (Family(m) == UnitFamily::Sectional) fresh.circuits.FanN[0] = static_cast<float>(m.circuits.FanNmax[m.circuits.CurSide]);
        EXPECT_TRUE(ResultParts(m) == ResultParts(fresh));
    }
}

} // namespace
} // namespace qo
