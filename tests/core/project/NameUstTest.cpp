// The unit designation: its grammar for sectional and compact units and the
// designation file with its numbered names.
#include "project/NameUst.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/support/TempFolder.h"
#include "platform/AtomicFile.h"
#include "platform/Cp1251.h"
#include "properties/FanPage.h"

namespace qo {
namespace {

// A single-stream supply unit: size X, left service side, filter F and fan
// V (code 1, its slot-2 element with 3 rows), dampers K1, K2 and flexible
// inserts G1, G2 at the left and right ends, after a successful run.
Model SupplyUnit()
{
    Model m;
    // The only size, "X", with Combo3 at index 0 begins the designation with "XL"; index 1 gives
    // "XP", as the right-side cases show.
    m.view.main.Combo2.List = {"X"};
    m.view.main.Combo2.ListIndex = 0;
    m.view.main.Combo3.ListIndex = 0;
    SectionList& s = m.sections;
    s.NSec = 2;
    s.SecType[1] = 4;
    s.SecType[2] = 1;
    s.SecName[1] = "F";
    s.SecName[2] = "V";
    s.SecX1[1] = 0;
    s.SecX1[2] = 600;
    s.SecL[1] = 600;
    s.SecL[2] = 1100;
    // Sections 1 to 2 make the lower tier; the upper tier is empty.
    s.TierFirst = {1, 0};
    s.TierLast = {2, 0};
    // The fan sits at position 2, whose slot-2 element is number 1 with 3 rows: hence "V.3.".
    s.FanPos[0] = 2;
    s.ElmNo[2][2] = 1;
    m.elements.ElmRows[1] = 3;
    const char* names[] = {"K1", "G1", "K2", "G2"};
    // End codes 1 to 4: K1 and G1 precede the sections, K2 and G2 follow them.
    for (std::size_t k = 0; k < 4; ++k) {
        s.EndCode[k][0] = static_cast<std::uint8_t>(k + 1);
        s.EndName[k][0] = names[k];
    }
    // The expected ".P63.S-5.5x15" holds 63 from the mark, S for drive 3, then 5.5 and 15 from
    // MotN and MotF6.
    m.circuits.FanDes[0] = 3;
    m.circuits.FanMark[0] = "630Z";
    m.circuits.MotN[0] = 5.5f;
    m.circuits.MotF6[0] = 1500;
    // The motor part appears only while mnuRunEnabled is false; every case with it true drops
    // "-5.5x15".
    m.view.main.mnuRunEnabled = false;
    return m;
}

std::string Designated(Model m)
{
    NameUst(m);
    return m.view.main.StatusBar1Panel[1];
}

TEST(NameUst, SupplyUnitWithItsEndElementsFanAndMotor)
{
    EXPECT_EQ(Designated(SupplyUnit()), "XL/K1/G1/F/V.3.P63.S-5.5x15/K2/G2");
}

TEST(NameUst, AnInvalidatedUnitLosesItsFanAndMotorParts)
{
    Model m = SupplyUnit();
    // With the fan selection cleared, the fan section keeps "V.3." and nothing more.
    m.circuits.FanDes = {};
    m.circuits.FanMark = {};
    m.view.main.mnuRunEnabled = true;
    EXPECT_EQ(Designated(m), "XL/K1/G1/F/V.3./K2/G2");
}

TEST(NameUst, FanAndDriveCodes)
{
    // Code and length choose the number after "V.": code 13 gives 0 at 1100, 1 at 1625 and 2 at
    // 1101; code 14 gives 2 at 2150; code 1 keeps its element's 3. Drives 1, 2 and 3 give R, N and
    // S; drive 4 writes "Z63." and FanB24 in place of the number and drive part; code 31 with
    // drive 0 writes no fan part.
    const struct {
        int code;
        float length;
        int drive;
        bool runDone;
        int side;
        const char* expected;
    } cases[] = {
        {13, 1100, 1, false, 0, "XL/K1/G1/F/V.0.P63.R-5.5x15/K2/G2"},
        {13, 1625, 1, false, 0, "XL/K1/G1/F/V.1.P63.R-5.5x15/K2/G2"},
        {13, 1101, 3, true, 0, "XL/K1/G1/F/V.2.P63.S/K2/G2"},
        {14, 2150, 2, true, 0, "XL/K1/G1/F/V.2.P63.N/K2/G2"},
        {13, 1100, 4, true, 0, "XL/K1/G1/F/V.Z63.7/K2/G2"},
        {1, 1100, 2, true, 0, "XL/K1/G1/F/V.3.P63.N/K2/G2"},
        {31, 1100, 0, true, 0, "XL/K1/G1/F/V.3./K2/G2"},
        {1, 1100, 3, true, 1, "XL/K1/G1/F/V.3./K2/G2"}, // the other circuit has no selection
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        Model m = SupplyUnit();
        m.sections.SecType[2] = static_cast<std::uint8_t>(c.code);
        m.sections.SecL[2] = c.length;
        m.sections.SecSide[2] = static_cast<std::uint8_t>(c.side);
        m.circuits.FanDes[0] = static_cast<std::uint8_t>(c.drive);
        m.view.main.mnuRunEnabled = c.runDone ? true : false;
        m.circuits.FanB24[0] = 7;
        NameUst(m);
        EXPECT_EQ(m.view.main.StatusBar1Panel[1], c.expected);
        EXPECT_EQ(m.circuits.CurSide, c.side);
    }
}

TEST(NameUst, ElementSuffixesAndTheRightServiceSide)
{
    const struct {
        int code;
        const char* expected;
    } cases[] = {
        {26, "XP/K1/G1/F.2/V.3./K2/G2"}, {10, "XP/K1/G1/F.1/V.3./K2/G2"}, {27, "XP/K1/G1/F.4/V.3./K2/G2"},
        {8, "XP/K1/G1/F.12/V.3./K2/G2"}, {33, "XP/K1/G1/F.24/V.3./K2/G2"}, {3, "XP/K1/G1/F/V.3./K2/G2"},
    };
    for (const auto& c : cases) {
        Model m = SupplyUnit();
        m.view.main.Combo3.ListIndex = 1;
        m.view.main.mnuRunEnabled = true;
        m.circuits.FanDes = {};
        m.sections.SecType[1] = static_cast<std::uint8_t>(c.code);
        // Slots 1 to 3 hold elements 2, 3 and 4 with 1, 2 and 4 rows: code 10 names slot 1 (".1"),
        // 26 slot 2 (".2"), 27 slot 3 (".4"), 8 slots 1 and 2 (".12"), 33 slots 2 and 3 (".24"),
        // and code 3 none.
        m.sections.ElmNo[1] = {0, 2, 3, 4};
        m.elements.ElmRows[2] = 1;
        m.elements.ElmRows[3] = 2;
        m.elements.ElmRows[4] = 4;
        // Code 27 is checked with FanPos[0] cleared: its name drops out while ".4" stays.
        if (c.code == 27) {
            m.sections.FanPos[0] = 0; // a mixing section without a fan writes nothing of its own
            EXPECT_EQ(Designated(m), "XP/K1/G1/.4/V.3./K2/G2");
            continue;
        }
        EXPECT_EQ(Designated(m), c.expected) << c.code;
    }
}

TEST(NameUst, HumidifierUnitPrefixesTheOtherSections)
{
    Model m = SupplyUnit();
    m.view.main.mnuRunEnabled = true;
    m.circuits.FanDes = {};
    SectionList& s = m.sections;
    s.NSec = 3;
    s.SecType = {0, 4, 62, 1};
    s.SecName[2] = "U";
    s.SecName[3] = "V";
    s.SecX1[2] = 600;
    s.SecX1[3] = 1800;
    s.SecL[2] = 1200;
    s.SecL[3] = 1100;
    s.TierLast[0] = 3;
    s.FanPos[0] = 3;
    // Position 2 is now U, so the element SupplyUnit put there is cleared and V's is set at
    // position 3.
    s.ElmNo[2][2] = 0;
    s.ElmNo[3][2] = 1;
    // With the humidifier at position 2, every other section and end element takes the prefix "3";
    // U takes none.
    s.PosHum = 2;
    EXPECT_EQ(Designated(m), "XL/3K1/3G1/3F/U/3V.3./3K2/3G2");
}

TEST(NameUst, DoesNothingWhileACalculationRuns)
{
    Model m = SupplyUnit();
    m.run.InCalc = 1;
    m.view.main.StatusBar1Panel[1] = "before";
    NameUst(m);
    EXPECT_EQ(m.view.main.StatusBar1Panel[1], "before");
}

TEST(NameUst, CompactUnitsShowTheirVariantsOrTheFanRow)
{
    Model m;
    m.unit.UnitType = 8;
    SectionTables& t = m.sections.Tables;
    for (auto& grid : t.MSFlexGrid3) {
        grid.SetHeader("<Вариант", 1);
        grid.SetRows(3);
    }
    t.MSFlexGrid3[0].At(2, 0) = "JXO-5-P";
    t.MSFlexGrid3[1].At(1, 0) = "JXO-5-V";
    // Each variant grid is read at its own row: grid 0 at row 2, grid 1 at row 1.
    t.MSFlexGrid3Row = {2, 1};
    t.MSFlexGrid1.SetHeader("<N|<Обозначение", 2);
    t.MSFlexGrid1.SetRows(3);
    t.MSFlexGrid1.At(2, 1) = "V1-JXO";
    m.sections.FanPos[0] = 2;
    const struct {
        int calcOk, twoTier;
        const char* expected;
    } cases[] = {{1, 1, "JXO-5-P+JXO-5-V"}, {1, 0, "JXO-5-P"}, {0, 1, "V1-JXO"}};
    // One model serves all cases, each setting the verdict and TwoTier anew: a valid two-tier unit
    // joins both variants with '+', one tier gives the first, and an uncalculated unit shows
    // column 1 of MSFlexGrid1 at the fan's row 2.
    for (const auto& c : cases) {
        m.run.Set(c.calcOk == 1 ? Verdict::Valid : Verdict::NotCalculated);
        m.sections.TwoTier = static_cast<std::uint8_t>(c.twoTier);
        EXPECT_EQ(Designated(m), c.expected);
    }
}

class DesignationFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m = SupplyUnit();
        // The designation file goes to AppPath, here the temporary folder; NameUst runs first so
        // the status panel holds the designation to write.
        m.unit.AppPath = folder.path();
        NameUst(m);
    }
    // Fills number n so the writer has to pass it.
    void Numbered(int n, const std::string& content = "old") { std::ofstream(File(n)) << content; }
    std::string File(int n) const { return folder.File("QoName" + std::to_string(n) + ".txt"); }
    std::string Read(const std::string& path) const
    {
        std::string bytes;
        ReadWholeFile(path, bytes);
        return bytes;
    }

    test::TempFolder folder;
    Model m;
    ScriptedPrompt prompt;
};

TEST_F(DesignationFileTest, FourLinesInTheProgramFolder)
{
    WriteDesignationFile(m, prompt);
    // The file is in CP1251 with CRLF lines: a 10-character date, the program line, a header and
    // the designation.
    const std::string text = Cp1251ToUtf8(Read(folder.File("QoName.txt")));
    const std::size_t dateEnd = text.find("\r\n");
    ASSERT_NE(dateEnd, std::string::npos);
    EXPECT_EQ(dateEnd, 10u); // dd.mm.yyyy
    EXPECT_EQ(text.substr(dateEnd), "\r\nQoSelect 2.4.450\r\n[Наименование установки]\r\nXL/K1/G1/F/V.3.P63.S-5.5x15/K2/G2\r\n");
    EXPECT_TRUE(prompt.shown.empty());
}

TEST_F(DesignationFileTest, NumberedNamesTakeTheFirstFree)
{
    m.view.settings.Check3 = 1;
    for (int n = 1; n <= 4; ++n) Numbered(n);
    WriteDesignationFile(m, prompt);
    EXPECT_TRUE(std::filesystem::exists(File(5)));
    // Freeing number 2 makes the next write take it rather than 6: the lowest free number wins.
    std::filesystem::remove(File(2));
    WriteDesignationFile(m, prompt);
    EXPECT_NE(Read(File(2)).find("XL/K1"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(File(6)));
}

TEST_F(DesignationFileTest, AllNumbersTakenAsksToClearThem)
{
    m.view.settings.Check3 = 1;
    for (int n = 1; n <= 254; ++n) Numbered(n);
    // With 1 to 254 taken, "No" keeps every file and adds none; "Yes" removes 1 to 253 and writes
    // the designation into 254.
    prompt.answers = {PromptAnswer::No};
    WriteDesignationFile(m, prompt);
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].icon, PromptIcon::Question);
    EXPECT_EQ(prompt.shown[0].buttons, PromptButtons::YesNo);
    for (int n = 1; n <= 254; ++n) EXPECT_EQ(Read(File(n)), "old");
    EXPECT_FALSE(std::filesystem::exists(File(255)));

    prompt.answers = {PromptAnswer::Yes};
    WriteDesignationFile(m, prompt);
    for (int n = 1; n <= 253; ++n) EXPECT_FALSE(std::filesystem::exists(File(n)));
    EXPECT_NE(Read(File(254)).find("XL/K1"), std::string::npos);
}

TEST_F(DesignationFileTest, CompactUnitsWriteNoFile)
{
    m.unit.UnitType = 8;
    WriteDesignationFile(m, prompt);
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

} // namespace
} // namespace qo

namespace qo {
namespace {

// The fan page and the designation share the fan number: what the page
// shows under "Номер" ends the drive part of a belt drive's designation.
TEST(NameUst, BeltDriveEndsWithTheNumberTheFanPageShows)
{
    Model m = SupplyUnit();
    m.sections.SecType[2] = 13;
    m.circuits.FanDes[0] = 4;
    m.circuits.FanB24[0] = 2;
    m.circuits.MotRec[0] = 1450;
    m.circuits.FanN[0] = 1100;
    m.circuits.BeltType[0] = "2A";
    m.view.main.mnuRunEnabled = true;
    // FanData fills the fan page, whose Label73 shows the FanB24 value 2.
    FanData(m, 0);
    EXPECT_EQ(m.view.props.Label73.Shown(), "2");
    EXPECT_EQ(Designated(m), "XL/K1/G1/F/V.Z63.2/K2/G2");
}

// One unit, one designation: the fan number comes from the run's results,
// whether or not the fan page was shown (or emptied) since.
TEST(NameUst, BeltDriveNamesItsFanNumberWithoutTheFanPage)
{
    Model m = SupplyUnit();
    m.sections.SecType[2] = 13;
    m.circuits.FanDes[0] = 4;
    m.circuits.FanB24[0] = 2;
    m.view.main.mnuRunEnabled = true;
    EXPECT_EQ(Designated(m), "XL/K1/G1/F/V.Z63.2/K2/G2");
    // Emptying the page's label leaves the designation as it was, since the number comes from
    // FanB24.
    m.view.props.Label73.Text = "";
    EXPECT_EQ(Designated(m), "XL/K1/G1/F/V.Z63.2/K2/G2");
}

} // namespace
} // namespace qo
