// Choosing a unit family from the menu: which loader runs for each entry and
// duct shape, the controls each family shows, and the refusal when a series
// database is missing.
#include <gtest/gtest.h>

#include "channel/CompositionGrids.h"
#include "core/run/SampleUnits.h"
#include "core/shell/LoaderFixture.h"
#include "core/support/TempCatalogue.h"
#include "core/support/Watchdog.h"
#include "platform/CatalogueScan.h"
#include "shell/LoaderTexts.h"
#include "unit/Layout.h"

namespace qo {
namespace {

using test::LoaderTest;

struct SwitchCase {
    int entry;
    int ductShape;
    UnitFamily family; // the family after the switch
    const char* table; // a table of the database left in DbMain
};

class FamilySwitchCases : public LoaderTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(FamilySwitchCases, LoadsTheFamilyOfTheEntryAndDuctShape)
{
    const SwitchCase c = GetParam();
    m.view.settings.Combo1 = c.ductShape;
    ASSERT_EQ(mnuU_Click(m, prompt, 0), LoadResult::Ok);
    const std::string sectionalMass = m.view.main.Text11.Text;
    ASSERT_FALSE(sectionalMass.empty());
    ASSERT_EQ(mnuU_Click(m, prompt, c.entry), LoadResult::Ok);
    EXPECT_EQ(Family(m), c.family) << Traits(Family(m)).name;
    EXPECT_TRUE(MainHolds(c.table)) << c.table;
    for (int i = 0; i < 9; ++i) EXPECT_EQ(m.view.main.mnuU[i].Checked, i == c.entry) << "entry " << i;
    EXPECT_TRUE(prompt.shown.empty());
    EXPECT_EQ(m.run.FormFill, 0);
    // Only the sectional family shows the sectional unit's row, mass and
    // size; the compact units show their own one-section unit.
    const bool sectional = c.family == UnitFamily::Sectional;
    const bool compact = c.family == UnitFamily::Compact;
    EXPECT_EQ(m.sections.Tables.MSFlexGrid1.Rows(), sectional || compact ? 2 : 1);
    if (!sectional) {
        EXPECT_EQ(m.sections.Tables.MSFlexGrid2.Rows(), 1);
    }
    // The mass box shows the sectional unit's mass only for that family; the
    // mini supply and roof-fan models listed at once show their own.
    if (sectional) EXPECT_EQ(m.view.main.Text11.Text, sectionalMass);
    else if (compact) EXPECT_NE(m.view.main.Text11.Text, sectionalMass);
    else if (Traits(c.family).chart == FamilyChart::None) EXPECT_EQ(m.view.main.Text11.Text, "");
    else EXPECT_NE(m.view.main.Text11.Text, sectionalMass);
    EXPECT_EQ(m.view.main.Combo2.ListIndex, sectional ? 0 : -1);
    // A series family's section table names its own columns, not the
    // sectional unit's.
    if (!Traits(c.family).sectionList && c.family != UnitFamily::AxialFan) {
        EXPECT_EQ(m.sections.Tables.MSFlexGrid1.Cells.at(0), ComposedGrid(m).Cells.at(0));
    }
}

INSTANTIATE_TEST_SUITE_P(Entries, FamilySwitchCases, ::testing::Values(
    SwitchCase{0, 0, UnitFamily::Sectional, "Fans"},
    SwitchCase{1, 0, UnitFamily::Monoblock, "BJX"},
    SwitchCase{2, 0, UnitFamily::MiniSupply, "COQ"},
    SwitchCase{3, 0, UnitFamily::RectangularLine, "VOV"},
    SwitchCase{3, 1, UnitFamily::RoundLine, "VIR"},
    SwitchCase{3, 2, UnitFamily::RectangularLine, "VOV"},
    SwitchCase{6, 0, UnitFamily::SecondRectangularLine, "DIJ"},
    SwitchCase{6, 1, UnitFamily::RoundLine, "VIR"},
    SwitchCase{6, 2, UnitFamily::SecondRectangularLine, "DIJ"},
    SwitchCase{7, 0, UnitFamily::RectangularLine, "VOV"},
    SwitchCase{7, 1, UnitFamily::RoundLine, "VIR"},
    SwitchCase{7, 2, UnitFamily::RectangularLine, "VOV"}, // round line first, then the rectangular one
    SwitchCase{4, 0, UnitFamily::RoofFan, "DY"},
    SwitchCase{8, 0, UnitFamily::Compact, "Rasmer"},
    SwitchCase{5, 0, UnitFamily::AxialFan, "Fans"}, // axial fans load nothing: the sectional catalogue stays
    SwitchCase{3, 3, UnitFamily::RectangularLine, "Fans"}  // an unknown duct shape loads no duct line
), [](const auto& info) {
    return "entry" + std::to_string(info.param.entry) + "_shape" + std::to_string(info.param.ductShape);
});

TEST_F(LoaderTest, AxialFansKeepThePreviousUnit)
{
    ASSERT_EQ(mnuU_Click(m, prompt, 3), LoadResult::Ok);
    m.sections.SecType[1] = 7;
    ASSERT_EQ(mnuU_Click(m, prompt, 5), LoadResult::Ok);
    EXPECT_EQ(Family(m), UnitFamily::AxialFan);
    EXPECT_EQ(m.sections.SecType[1], 7);
    EXPECT_EQ(m.sections.NSec, 1);
    EXPECT_NE(m.view.main.Caption.find("Новый проект"), std::string::npos);
}

TEST_F(LoaderTest, EverySwitchClearsTheUserEditMarks)
{
    ASSERT_EQ(mnuU_Click(m, prompt, 0), LoadResult::Ok);
    m.sections.ElmUser[1][2] = 1;
    ASSERT_EQ(mnuU_Click(m, prompt, 0), LoadResult::Ok);
    EXPECT_EQ(m.sections.ElmUser[1][2], 0);
}

TEST_F(LoaderTest, MiniUnitsAndRoofFansDisableEditingUntilTheNextSwitch)
{
    for (int entry : {2, 4}) {
        ASSERT_EQ(mnuU_Click(m, prompt, entry), LoadResult::Ok);
        EXPECT_FALSE(m.view.main.mnuAdd.Enabled);
        EXPECT_FALSE(m.view.main.mnuMove0.Enabled);
        EXPECT_FALSE(m.view.main.mnuDel0.Enabled);
        for (int b : {11, 13, 14}) EXPECT_FALSE(m.view.main.Toolbar1Button[b].Enabled);
        ASSERT_EQ(mnuU_Click(m, prompt, 3), LoadResult::Ok);
        EXPECT_TRUE(m.view.main.mnuAdd.Enabled && m.view.main.mnuMove0.Enabled && m.view.main.mnuDel0.Enabled);
        for (int b : {11, 13, 14}) EXPECT_TRUE(m.view.main.Toolbar1Button[b].Enabled);
    }
}

TEST_F(LoaderTest, ControlsFollowTheFamily)
{
    m.unit.LangEng = 1;
    ASSERT_EQ(mnuU_Click(m, prompt, 8), LoadResult::Ok);
    EXPECT_TRUE(m.view.main.Picture1.Visible);
    EXPECT_FALSE(m.view.main.Picture2.Visible);
    EXPECT_TRUE(m.view.main.MSFlexGrid3[0].Visible);
    EXPECT_FALSE(m.view.main.MSFlexGrid3[1].Visible);
    // The variant table takes the variant list's place.
    EXPECT_FALSE(m.view.main.List2.Visible);
    EXPECT_EQ(m.view.main.Frame7[0].ForeColor, QbColor::LightRed);
    EXPECT_EQ(m.view.main.Label14.Caption, "Length, m");
    EXPECT_FALSE(m.view.main.Text1[0].Visible);
    EXPECT_TRUE(m.view.main.Frame6.Visible);

    m.view.main.mnuU[2].Caption = "Установки COQ";
    ASSERT_EQ(mnuU_Click(m, prompt, 2), LoadResult::Ok);
    // Without results the status names the family by its menu entry from
    // the tenth character on.
    EXPECT_EQ(m.view.main.StatusBar1Panel[1], "  COQ");
    EXPECT_FALSE(m.view.main.Combo5.Visible);
    EXPECT_FALSE(m.view.main.Text6[0].Visible);
    EXPECT_TRUE(m.view.main.Picture2.Visible && m.view.main.Picture2.Enabled && m.view.main.Picture3.Visible);
    EXPECT_FALSE(m.view.main.Picture1.Visible);
    EXPECT_TRUE(m.view.main.List2.Visible);
    EXPECT_EQ(m.view.main.Frame7[0].ForeColor, QbColor::White);
    EXPECT_EQ(m.view.main.Label14.Caption, "Length, mm");
    // No variant is calculated yet: the throttling box shows no result.
    EXPECT_EQ(m.view.main.Text12[0].Text, "");

    ASSERT_EQ(mnuU_Click(m, prompt, 4), LoadResult::Ok);
    EXPECT_FALSE(m.view.main.Picture2.Enabled);
    EXPECT_FALSE(m.view.main.mnuProp.Visible);
    EXPECT_FALSE(m.view.main.mnuRaschVisible);

    m.unit.LangEng = 0;
    ASSERT_EQ(mnuU_Click(m, prompt, 0), LoadResult::Ok);
    EXPECT_TRUE(m.view.main.mnuProp.Visible);
    EXPECT_FALSE(m.view.main.Text12[0].Visible);
    EXPECT_TRUE(m.view.main.Text7[0].Visible);
    EXPECT_FALSE(m.view.main.Frame6.Visible);
    EXPECT_EQ(m.view.main.Label14.Caption, "Длина установки, м");
    EXPECT_NE(m.view.main.Caption.find(" _ Новый проект"), std::string::npos);
}

// A unit of every family loaded after a two-tier unit shows no list of the
// upper tier's service side: it has no upper tier.
TEST_F(LoaderTest, NoFamilyKeepsTheUpperTierServiceSideOfATwoTierUnit)
{
    for (int entry : {0, 1, 2, 3, 4, 8}) {
        ASSERT_EQ(mnuU_Click(m, prompt, 0), LoadResult::Ok);
        test::ApplyWizardUnit(m, prompt, "10000", "300");
        test::AddExhaustTier(m, "9000", "300");
        ReLayout(m);
        ASSERT_TRUE(m.view.main.Label20.Visible && m.view.main.Combo1.Visible) << "the two-tier unit";
        ASSERT_EQ(mnuU_Click(m, prompt, entry), LoadResult::Ok) << entry;
        EXPECT_FALSE(m.view.main.Label20.Visible) << entry;
        EXPECT_FALSE(m.view.main.Combo1.Visible) << entry;
    }
}

// A missing or damaged series database refuses the switch: the user is told,
// and the previous family, its catalogue and its unit stay.
enum class FileFault {
    Missing,
    Broken, // a file that is no database
    Pipe,   // a named pipe nobody writes to: no file to read, and opening it would wait
};

const char* FaultName(FileFault fault)
{
    switch (fault) {
    case FileFault::Missing: return "_missing";
    case FileFault::Broken: return "_broken";
    case FileFault::Pipe: return "_pipe";
    }
    return "";
}

struct SeriesFault {
    int entry;
    int ductShape;
    const char* database;
    FileFault fault;
};

class SeriesDatabaseFault : public LoaderTest, public ::testing::WithParamInterface<SeriesFault> {};

TEST_P(SeriesDatabaseFault, KeepsThePreviousFamily)
{
    const SeriesFault c = GetParam();
    test::TempCatalogue folder;
    for (const char* db : {"Qo", "Frq", "JXO", "VOV", "VIR", "COQ", "QJDY"})
        if (std::string(db) != c.database) folder.CopySample(db);
    if (c.fault == FileFault::Broken) folder.WriteBroken(c.database);
    if (c.fault == FileFault::Pipe) folder.MakePipe(c.database);
    m.unit.AppPath = folder.path();
    m.view.settings.Combo1 = c.ductShape;
    ASSERT_EQ(mnuU_Click(m, prompt, 0), LoadResult::Ok);
    m.view.main.Text4[0].Text = "12000";
    m.sections.SecType[1] = 14;

    const test::Watchdog watchdog("the family switch", std::chrono::seconds(20));
    EXPECT_EQ(mnuU_Click(m, prompt, c.entry), LoadResult::Refused);
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].text, SeriesDatabaseFailureText(0, std::string(c.database) + ".db"));
    EXPECT_EQ(Family(m), UnitFamily::Sectional);
    EXPECT_TRUE(m.view.main.mnuU[0].Checked);
    EXPECT_FALSE(m.view.main.mnuU[c.entry].Checked);
    EXPECT_TRUE(MainHolds("Fans"));
    EXPECT_EQ(m.sections.SecType[1], 14);
    EXPECT_EQ(m.view.main.Text4[0].Text, "12000");
    EXPECT_TRUE(m.view.main.Picture1.Visible);
}

INSTANTIATE_TEST_SUITE_P(Databases, SeriesDatabaseFault, ::testing::Values(
    SeriesFault{3, 0, "VOV", FileFault::Missing},
    SeriesFault{1, 0, "VOV", FileFault::Broken},
    SeriesFault{3, 0, "VOV", FileFault::Pipe},
    SeriesFault{7, 1, "VIR", FileFault::Missing},
    SeriesFault{7, 2, "VIR", FileFault::Broken}, // both shapes: the round line is loaded first
    SeriesFault{7, 2, "VOV", FileFault::Missing},
    SeriesFault{2, 0, "COQ", FileFault::Missing},
    SeriesFault{4, 0, "QJDY", FileFault::Broken},
    SeriesFault{4, 0, "QJDY", FileFault::Pipe},
    SeriesFault{8, 0, "JXO", FileFault::Missing},
    SeriesFault{8, 0, "JXO", FileFault::Broken},
    SeriesFault{8, 0, "JXO", FileFault::Pipe}), [](const auto& info) {
    return "entry" + std::to_string(info.param.entry) + "_shape" + std::to_string(info.param.ductShape) + "_"
        + info.param.database + FaultName(info.param.fault);
});

TEST_F(LoaderTest, SeriesDatabaseFaultSpeaksTheInterfaceLanguage)
{
    test::TempCatalogue folder;
    for (const char* db : {"Qo", "Frq"}) folder.CopySample(db);
    m.unit.AppPath = folder.path();
    m.unit.LangEng = 1;
    ASSERT_EQ(mnuU_Click(m, prompt, 0), LoadResult::Ok);
    EXPECT_EQ(mnuU_Click(m, prompt, 4), LoadResult::Refused);
    ASSERT_EQ(prompt.texts().size(), 1u);
    EXPECT_EQ(prompt.texts()[0], SeriesDatabaseFailureText(1, "QJDY.db"));
    EXPECT_NE(prompt.texts()[0].find("The database file QJDY.db"), std::string::npos);
    EXPECT_EQ(prompt.shown[0].icon, PromptIcon::Exclamation);
}

} // namespace
} // namespace qo
