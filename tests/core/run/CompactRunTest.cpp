// Insulated compact units run against the sample catalogue: the variant
// tables, the supply pick of a two-stream unit and the chosen variants.
#include <gtest/gtest.h>

#include "core/run/CompactUnits.h"
#include "run/RunDriver.h"
#include "run/VariantChoice.h"
#include "unit/AirFlowEntry.h"
#include "unit/DataCh.h"

namespace qo {
namespace {

const GridContents& Variants(const Model& m, int side) { return m.sections.Tables.MSFlexGrid3[static_cast<std::size_t>(side)]; }

TEST(CompactRun, OneStreamUnitListsSeveralVariantsAndTakesTheFirst)
{
    Model m = test::CompactUnit({{3, 0, 0}, {12, 0, 1}, {13, 0, 2}});
    ScriptedPrompt prompt;
    ASSERT_EQ(mnuRun_Click(m, prompt), RunOutcome::Ended);
    EXPECT_TRUE(prompt.shown.empty());
    EXPECT_EQ(m.view.main.Label4, "Расчёт выполнен успешно!");
    const GridContents& v = Variants(m, 0);
    ASSERT_GE(v.Rows(), 5);
    bool regulated = false, motorSpeed = false;
    int levels = 0;
    for (int r = 1; r < v.Rows(); ++r) {
        EXPECT_EQ(v.At(r, 0).rfind("JXO ", 0), 0u) << v.At(r, 0);
        regulated |= v.At(r, 0).find("(R)") != std::string::npos;
        motorSpeed |= v.At(r, 0).find("(N)") != std::string::npos;
        EXPECT_GT(std::stod(v.At(r, 1)), 0);
        // Every fan of the sample has sound data, and lists its level.
        EXPECT_GT(std::stod(v.At(r, 2)), 40) << v.At(r, 0);
        ++levels;
    }
    EXPECT_GE(levels, 5);
    EXPECT_TRUE(regulated && motorSpeed);
    // Row 1 is chosen: the fan section shows its designation, the others the size it gives.
    const GridContents& t = m.sections.Tables.MSFlexGrid1;
    EXPECT_EQ(t.At(3, 1), v.At(1, 0));
    const std::string size = v.At(1, 0).substr(4, v.At(1, 0).find(' ', 4) - 4);
    EXPECT_EQ(t.At(1, 1), "JXO " + size + " F3");
    EXPECT_EQ(t.At(2, 1).rfind("JXO " + size + " N1/", 0), 0u);
    EXPECT_FALSE(t.At(1, 7).empty());
    EXPECT_FALSE(m.view.main.Text6[0].Text.empty());
    EXPECT_TRUE(m.view.props.CompactChart[0].shown);
}

// Every listed variant can be chosen: the section table has the rows of its
// fan, whichever wheel it is.
TEST(CompactChoice, EveryListedVariantCanBeChosen)
{
    for (int fanCode : {13, 14, 1}) {
        SCOPED_TRACE(fanCode);
        Model m = test::CompactUnit({{3, 0, 0}, {12, 0, 1}, {fanCode, 0, 2}});
        ScriptedPrompt prompt;
        ASSERT_EQ(mnuRun_Click(m, prompt), RunOutcome::Ended);
        ASSERT_GE(Variants(m, 0).Rows(), 3);
        for (int row = 1; row < Variants(m, 0).Rows(); ++row) {
            m.sections.Tables.MSFlexGrid3Row[0] = row;
            PickVariant(m, prompt, 0);
            EXPECT_EQ(m.run.CalcOk(), 1) << Variants(m, 0).At(row, 0);
            EXPECT_EQ(m.sections.Tables.MSFlexGrid1.At(3, 1), Variants(m, 0).At(row, 0));
        }
        EXPECT_TRUE(prompt.shown.empty()) << prompt.shown[0].text;
    }
}

TEST(CompactRun, TwoStreamUnitWaitsForTheSupplyPickThenListsTheExhaustOfThatSize)
{
    Model m = test::CompactUnit({{3, 0, 0}, {42, 2, 1}, {12, 0, 2}, {13, 0, 3}, {3, 1, 0}, {13, 1, 2}});
    ScriptedPrompt prompt;
    ASSERT_EQ(mnuRun_Click(m, prompt), RunOutcome::AwaitingSupplyPick);
    EXPECT_EQ(prompt.texts(), std::vector<std::string>{"Выберите приточную установку. (Select air supply unit)"});
    EXPECT_FALSE(m.view.main.Toolbar1.Enabled);
    ASSERT_GE(Variants(m, 0).Rows(), 4);
    // A pick in the exhaust table does not end the wait.
    EXPECT_EQ(PickVariant(m, prompt, 1), RunOutcome::AwaitingSupplyPick);
    m.sections.Tables.MSFlexGrid3Row[0] = 2;
    const std::string supply = Variants(m, 0).At(2, 0);
    EXPECT_EQ(PickVariant(m, prompt, 0), RunOutcome::Ended);
    EXPECT_TRUE(m.view.main.Toolbar1.Enabled);
    EXPECT_FALSE(m.view.main.MSFlexGrid3[0].Enabled);
    const std::string size = supply.substr(4, supply.find(' ', 4) - 4);
    const GridContents& exhaust = Variants(m, 1);
    ASSERT_GE(exhaust.Rows(), 2);
    for (int r = 1; r < exhaust.Rows(); ++r) EXPECT_EQ(exhaust.At(r, 0).substr(4, size.size() + 1), size + " ") << exhaust.At(r, 0);
    const GridContents& t = m.sections.Tables.MSFlexGrid1;
    EXPECT_EQ(t.At(4, 1), supply);
    EXPECT_EQ(t.At(5, 1), exhaust.At(1, 0));
    EXPECT_EQ(t.At(2, 8), "Прит.");
    EXPECT_EQ(t.At(6, 8), "Выт.");
    EXPECT_EQ(m.run.CalcOk(), 1);
}

// A change that reaches the unit while it waits for its supply pick, for
// whatever reason it invalidates, empties the tables the pick would come
// from: it ends the wait and gives every held control back as it was, so
// that the unit can be run again.
TEST(CompactRun, AChangeDuringTheSupplyPickWaitEndsIt)
{
    for (Invalidation why : {Invalidation::UserChange, Invalidation::Recalculation}) {
        Model m = test::CompactUnit({{3, 0, 0}, {54, 2, 1}, {12, 0, 2}, {13, 0, 3}, {3, 1, 0}, {13, 1, 2}});
        ScriptedPrompt prompt;
        const MainWindowState before = m.view.main;
        ASSERT_EQ(mnuRun_Click(m, prompt), RunOutcome::AwaitingSupplyPick);
        ASSERT_FALSE(m.view.main.mnuEdit.Enabled);
        DataCh(m, why);
        EXPECT_NE(m.unit.SupplyPick, kWaitingForPick);
        const MainWindowState& after = m.view.main;
        for (auto held : {&MainWindowState::Toolbar1, &MainWindowState::Frame2, &MainWindowState::mnuPrint,
                          &MainWindowState::mnuEdit, &MainWindowState::mnuR, &MainWindowState::mnuOptions})
            EXPECT_EQ((after.*held).Enabled, (before.*held).Enabled);
        EXPECT_EQ(after.Combo4.Enabled, before.Combo4.Enabled);
        EXPECT_FALSE(after.Combo5.Enabled); // the suspended recuperator keeps its mounting
        EXPECT_FALSE(after.MousePointerBusy);
        EXPECT_EQ(after.Label4, "Расчёт не был проведён!");
        EXPECT_EQ(Variants(m, 0).Rows(), 1);
        prompt.shown.clear();
        EXPECT_EQ(mnuRun_Click(m, prompt), RunOutcome::AwaitingSupplyPick);
        EXPECT_GE(Variants(m, 0).Rows(), 2);
    }
}

// The mounting is held by the unit's suspended section, not by whatever
// disables its list: a mounting the user chose for a unit of one stream
// stays through a change while the list is held for another reason, and the
// suspended section's hold goes with the section, back to the floor-standing
// unit.
TEST(CompactRun, TheMountingIsHeldByTheSuspendedSectionAlone)
{
    Model chosen = test::CompactUnit({{3, 0, 0}, {12, 0, 1}, {13, 0, 2}});
    chosen.view.main.Combo5.ListIndex = 1; // "Подвесной", the user's choice
    DataCh(chosen, Invalidation::UserChange);
    chosen.view.main.Combo5.Enabled = false; // held by a window over it
    DataCh(chosen, Invalidation::UserChange);
    EXPECT_EQ(chosen.view.main.Combo5.ListIndex, 1);
    EXPECT_TRUE(chosen.view.main.Combo5.Enabled);

    Model held = test::CompactUnit({{3, 0, 0}, {54, 2, 1}, {12, 0, 2}, {13, 0, 3}, {3, 1, 0}, {13, 1, 2}});
    DataCh(held, Invalidation::UserChange);
    ASSERT_EQ(held.view.main.Combo5.ListIndex, 1);
    ASSERT_FALSE(held.view.main.Combo5.Enabled);
    test::ComposeCompact(held, {{3, 0, 0}, {12, 0, 2}, {13, 0, 3}});
    DataCh(held, Invalidation::UserChange);
    EXPECT_EQ(held.view.main.Combo5.ListIndex, 0);
    EXPECT_TRUE(held.view.main.Combo5.Enabled);
}

TEST(CompactRun, NoFanReachesAFlowAboveTheSeries)
{
    Model m = test::CompactUnit({{3, 0, 0}, {13, 0, 1}}, "20000");
    ScriptedPrompt prompt;
    mnuRun_Click(m, prompt);
    EXPECT_EQ(Variants(m, 0).Rows(), 1);
    EXPECT_EQ(m.view.main.Label4, "Нет вариантов");
    EXPECT_EQ(m.run.CalcOk(), 0);
}

} // namespace
} // namespace qo

namespace qo {
namespace {

TEST(CompactChoice, ASideWithoutAirFlowIsOnlySwitchedTo)
{
    Model m = test::CompactUnit({{3, 0, 0}, {12, 0, 1}, {13, 0, 2}});
    ScriptedPrompt prompt;
    ASSERT_EQ(mnuRun_Click(m, prompt), RunOutcome::Ended);
    const std::uint8_t size = m.unit.ChanSize;
    m.circuits.AirFlowIn[1] = 0;
    MSFlexGrid3_Click(m, prompt, 1);
    EXPECT_EQ(m.circuits.CurSide, 1);
    EXPECT_TRUE(m.view.main.MSFlexGrid3[1].Visible);
    EXPECT_EQ(m.unit.ChanSize, size);
}

TEST(CompactChoice, TheInvalidationEmptiesBothTablesAndFallsBackToSizeOne)
{
    Model m = test::CompactUnit({{3, 0, 0}, {12, 0, 1}, {13, 0, 2}});
    ScriptedPrompt prompt;
    ASSERT_EQ(mnuRun_Click(m, prompt), RunOutcome::Ended);
    ASSERT_GT(m.sections.Tables.MSFlexGrid3[0].Rows(), 1);
    EnterAirFlow(m, 0, "2500");
    for (int side = 0; side < 2; ++side) {
        EXPECT_EQ(m.sections.Tables.MSFlexGrid3[static_cast<std::size_t>(side)].Rows(), 1);
        EXPECT_TRUE(m.series.StreamFans[static_cast<std::size_t>(side)].empty());
    }
    EXPECT_EQ(m.sections.Tables.MSFlexGrid3[1].At(0, 0), "Наименование (вытяжка)");
    EXPECT_EQ(m.unit.ChanSize, 1);
    EXPECT_EQ(m.unit.SupplyPick, 1);
    EXPECT_EQ(m.circuits.CurSide, 0);
    EXPECT_EQ(m.run.CalcOk(), 0);
}

} // namespace
} // namespace qo
