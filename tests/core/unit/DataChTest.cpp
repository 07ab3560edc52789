#include <gtest/gtest.h>

#include "unit/DataCh.h"

namespace qo {
namespace {

// An axial-fan unit (no element composition to recompute, and its tables
// are not reset by family) showing results: result boxes filled and a
// section table with pressure drops and streams.
Model WithResults()
{
    Model m;
    SetFamily(m, UnitFamily::AxialFan);
    m.run.Set(Verdict::Valid);
    for (auto* boxes : {&m.view.main.Text2, &m.view.main.Text3, &m.view.main.Text9, &m.view.main.Text10})
        for (TextBoxState& box : *boxes) box.Text = "123";
    m.sections.Tables.MSFlexGrid1.SetHeader("<A|<B|<C|<D|<E|>F|>G|>dP|<Stream", 9);
    m.sections.Tables.MSFlexGrid1.SetRows(3);
    for (int row = 1; row < 3; ++row)
        for (int col = 0; col < 9; ++col) m.sections.Tables.MSFlexGrid1.At(row, col) = "v";
    return m;
}

TEST(DataCh, EmptiesResultBoxesAndPressureDropColumns)
{
    Model m = WithResults();
    const std::string header7 = m.sections.Tables.MSFlexGrid1.At(0, 7);
    DataCh(m, Invalidation::UserChange);
    EXPECT_EQ(m.run.CalcOk(), 0);
    for (auto* boxes : {&m.view.main.Text2, &m.view.main.Text3, &m.view.main.Text9, &m.view.main.Text10})
        for (const TextBoxState& box : *boxes) EXPECT_EQ(box.Text, "");
    EXPECT_EQ(m.sections.Tables.MSFlexGrid1.At(0, 7), header7);
    for (int row = 1; row < 3; ++row) {
        EXPECT_EQ(m.sections.Tables.MSFlexGrid1.At(row, 6), "v");
        EXPECT_EQ(m.sections.Tables.MSFlexGrid1.At(row, 7), "");
        EXPECT_EQ(m.sections.Tables.MSFlexGrid1.At(row, 8), "");
    }
    EXPECT_EQ(m.view.main.Text4[0].Text, "10000"); // inputs stay
}

TEST(DataCh, FillingWindowsKeepsTheTableAndTabSwitchKeepsAll)
{
    Model filling = WithResults();
    filling.run.FormFill = 1;
    DataCh(filling, Invalidation::UserChange);
    EXPECT_EQ(filling.view.main.Text2[0].Text, "");
    EXPECT_EQ(filling.sections.Tables.MSFlexGrid1.At(1, 7), "v");

    Model switching = WithResults();
    switching.run.PropTabSw = 1;
    DataCh(switching, Invalidation::UserChange);
    EXPECT_EQ(switching.run.CalcOk(), 0);
    EXPECT_EQ(switching.view.main.Text2[0].Text, "123");
    EXPECT_EQ(switching.sections.Tables.MSFlexGrid1.At(1, 7), "v");
}

TEST(DataCh, ShortTableHasNoColumnsToEmpty)
{
    Model m = WithResults();
    m.sections.Tables.MSFlexGrid1.SetHeader("<A|<B", 2);
    DataCh(m, Invalidation::UserChange); // no column 7 or 8: nothing to clear, no failure
    EXPECT_EQ(m.sections.Tables.MSFlexGrid1.Cols, 2);
}

TEST(DataCh, RunStateAndFanValuesOfTheFirstSide)
{
    Model m = WithResults();
    m.run.InCalc = 2;
    m.view.main.mnuRunEnabled = false;
    m.view.main.Toolbar1Button[16].Enabled = false;
    m.view.props.Command3Enabled = false;
    m.circuits.CurSide = 1;
    m.circuits.FanNmax = {1500, 2200};
    m.circuits.FanN = {900, 800};
    m.circuits.FanRes3 = {300, 250};
    m.circuits.FanDes = {1, 2};
    m.circuits.SndIn[0] = {70, 71, 72, 73};
    m.circuits.SndIn[1][1] = 60;
    m.circuits.SoundKnown = {true, true};
    m.view.main.Text7[0].Text = "1.5";
    DataCh(m, Invalidation::UserChange);
    EXPECT_EQ(m.run.InCalc, 0);
    EXPECT_TRUE(m.view.main.mnuRunEnabled);
    EXPECT_TRUE(m.view.main.Toolbar1Button[16].Enabled);
    EXPECT_TRUE(m.view.props.Command3Enabled);
    // No wheel of an axial fan stands in the properties window: its speed is
    // no longer the run's.
    EXPECT_EQ(m.circuits.FanN[0], 0);
    // Every other result of the run goes, on both sides: no value of it is
    // left for a surface to show.
    EXPECT_EQ(m.circuits.FanN[1], 0);
    EXPECT_EQ(m.circuits.FanRes3, (CircuitData::PerSide<float>{0, 0}));
    EXPECT_EQ(m.circuits.FanDes, (CircuitData::PerSide<std::uint8_t>{0, 0}));
    EXPECT_EQ(m.circuits.SndIn, (CircuitData::PerSide<CircuitData::Bands>{}));
    EXPECT_EQ(m.circuits.SoundKnown, (CircuitData::PerSide<bool>{false, false}));
    EXPECT_EQ(m.view.main.Text7[0].Text, "");
    EXPECT_NE(m.view.info.Label2, 0); // the project date
}

TEST(DataCh, ASectionalUnitsSpeedStartsAtTheShownWheelsTopSpeed)
{
    Model m;
    m.run.Set(Verdict::Valid);
    m.circuits.CurSide = 1;
    m.circuits.FanNmax = {1500, 2200};
    m.circuits.FanN = {900, 800};
    DataCh(m, Invalidation::UserChange);
    EXPECT_EQ(m.circuits.FanN[0], 2200); // the current side's largest speed
    EXPECT_EQ(m.circuits.FanN[1], 0);
}

TEST(DataCh, SectionalFlowThatIsNoNumberEndsAtThatSide)
{
    Model m;
    m.view.main.Text4[0].Text = "5000";
    m.view.main.Text4[1].Text = "";
    m.view.main.Text1[1].Text = "old";
    DataCh(m, Invalidation::UserChange);
    EXPECT_EQ(m.view.main.Text12[0].Text, "0");
    EXPECT_FALSE(m.view.main.Text1[0].Text.empty());
    EXPECT_EQ(m.view.main.Text1[1].Text, "old");
    EXPECT_EQ(m.view.info.Label2, 0);
}

} // namespace
} // namespace qo
