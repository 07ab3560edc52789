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
    m.unit.UnitType = 5;
    m.run.CalcOk = 1;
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
    DataCh(m);
    EXPECT_EQ(m.run.CalcOk, 0);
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
    DataCh(filling);
    EXPECT_EQ(filling.view.main.Text2[0].Text, "");
    EXPECT_EQ(filling.sections.Tables.MSFlexGrid1.At(1, 7), "v");

    Model switching = WithResults();
    switching.run.PropTabSw = 1;
    DataCh(switching);
    EXPECT_EQ(switching.run.CalcOk, 0);
    EXPECT_EQ(switching.view.main.Text2[0].Text, "123");
    EXPECT_EQ(switching.sections.Tables.MSFlexGrid1.At(1, 7), "v");
}

TEST(DataCh, ShortTableHasNoColumnsToEmpty)
{
    Model m = WithResults();
    m.sections.Tables.MSFlexGrid1.SetHeader("<A|<B", 2);
    DataCh(m); // no column 7 or 8: nothing to clear, no failure
    EXPECT_EQ(m.sections.Tables.MSFlexGrid1.Cols, 2);
}

} // namespace
} // namespace qo
