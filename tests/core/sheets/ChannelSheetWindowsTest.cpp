// The acoustic window's labels as the channel sheet reads them from the model.
#include "sheets/ChannelSheetWindows.h"

#include <gtest/gtest.h>

#include "model/ElementResultsState.h"
#include "numbers/Numbers.h"

namespace qo {
namespace {

struct SheetWindowsTest : ::testing::Test {
    Model m;
    ModelSheetWindows windows;

    void SetUp() override
    {
        SetDecimalSeparator('.');
        m.unit.UnitType = 3;
    }
    // Levels as a calculation leaves them in the acoustic window.
    void SetLevels()
    {
        SoundRows& rows = m.view.acoustic.rows.emplace();
        rows.outlet[1] = 61.4f;
        rows.outlet[2] = 66.5f;
        rows.outlet[3] = 58.25f;
    }
};

TEST_F(SheetWindowsTest, NothingBeforeTheFirstCalculation)
{
    EXPECT_EQ(windows.Heading(0), "");
    EXPECT_EQ(windows.Cell(AcousticRow::Outlet, 1).caption, "");
}

TEST_F(SheetWindowsTest, HeadingsRowNamesAndLevelsAsTheWindowShowsThem)
{
    windows.mnuAcoustic_Click(m);
    SetLevels();
    EXPECT_EQ(windows.Heading(0), "Lсум, дБ(А)");
    EXPECT_EQ(windows.Heading(1), "Lсум, дБ");
    EXPECT_EQ(windows.Heading(2), "63");
    EXPECT_EQ(windows.Heading(9), "8000");
    EXPECT_EQ(windows.Cell(AcousticRow::Inlet, 0).caption, "Всас.");
    EXPECT_EQ(windows.Cell(AcousticRow::Surroundings, 0).caption, "Окруж.");
    EXPECT_EQ(windows.Cell(AcousticRow::Outlet, 1).caption, "61");
    EXPECT_EQ(windows.Cell(AcousticRow::Outlet, 2).caption, "67");
    EXPECT_EQ(windows.Cell(AcousticRow::Outlet, 3).caption, "58.3");
    EXPECT_TRUE(windows.Cell(AcousticRow::Inlet, 4).visible);

    m.unit.LangEng = 1;
    m.view.acoustic.inletShown = false;
    EXPECT_EQ(windows.Heading(0), "Lw, dB(a)");
    EXPECT_EQ(windows.Cell(AcousticRow::Outlet, 0).caption, "Out");
    EXPECT_FALSE(windows.Cell(AcousticRow::Inlet, 0).visible);
    EXPECT_FALSE(windows.Cell(AcousticRow::Inlet, 5).visible);
    EXPECT_TRUE(windows.Cell(AcousticRow::Outlet, 5).visible);
}

// Without valid results no levels stand in the window: each row reads
// "нет данных" ("no data") under its first total, the rest empty.
TEST_F(SheetWindowsTest, NoLevelsWithoutACalculation)
{
    SetLevels();
    windows.mnuAcoustic_Click(m); // no valid results
    for (const AcousticRow row : {AcousticRow::Inlet, AcousticRow::Outlet, AcousticRow::Surroundings}) {
        EXPECT_EQ(windows.Cell(row, 1).caption, "нет данных");
        for (int i = 2; i <= 10; ++i) EXPECT_EQ(windows.Cell(row, i).caption, "") << i;
    }
    EXPECT_EQ(windows.Cell(AcousticRow::Outlet, 0).caption, "Нагн.");
    m.unit.LangEng = 1;
    EXPECT_EQ(windows.Cell(AcousticRow::Outlet, 1).caption, "no data");
}

// The sheet reads the element results window's labels as the element
// calculation left them; a label the window does not have reads empty.
TEST_F(SheetWindowsTest, ElementResultsAsTheCalculationLeftThem)
{
    EXPECT_EQ(windows.Label(5), "");
    m.sections.NSec = 1;
    m.sections.CurSec = 1;
    m.sections.SecType[1] = 5; // a fan: no thermal duty, the panels are reset
    windows.RaschTeplo(m);
    frmRasch(m).Label5.Caption = "12.5";
    EXPECT_EQ(windows.Label(5), "12.5");
    EXPECT_EQ(windows.Label(99), "");
}

} // namespace
} // namespace qo
