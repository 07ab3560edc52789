// A project file keeps no fan-selection method: a sectional unit saved with a
// belt drive ("Шкивы") and opened while another method is chosen (the list
// has lost its added entries, after a language switch or a restart), or the
// other way round, is opened with the method chosen, and the user is told
// which. Nothing else changes, and nothing is said when the two agree. A
// settings visit whose refill of the list takes "Шкивы" away says so too.
#include "shell/DriveMethodNotes.h"

#include <gtest/gtest.h>

#include "core/run/SampleUnits.h"
#include "core/support/CatalogueAdding.h"
#include "core/support/FakeProjectWindows.h"
#include "core/support/TempFolder.h"
#include "project/ProjectSave.h"
#include "properties/PropertiesLoad.h"
#include "run/RunDriver.h"
#include "shell/ProjectOpen.h"
#include "shell/SettingsOperations.h"
#include "shell/SettingsVisit.h"
#include "inputs/MainInputs.h"
#include "model/SectionCodes.h"
#include "platform/AtomicFile.h"
#include "project/ProjectFile.h"
#include "unit/AirFlowEntry.h"
#include "unit/Designation.h"
#include "unit/UnsavedChanges.h"

namespace qo {
namespace {

TEST(DriveMethodNotes, TheDesignationNamesTheDrive)
{
    const struct {
        const char* designation;
        DesignatedDrive drive;
    } cases[] = {
        {"DOZ12L/F3/K1.23/V1.0.P63.N-7.5x15", DesignatedDrive::Other},
        {"DOZ12L/F3/K1.23/V1.0.P63.R-11x15+L/2V1.0.P63.R-11x15/2F3", DesignatedDrive::Other},
        {"DOZ12L/F3/K1.23/V1.Z63.-3x30", DesignatedDrive::Belt},
        {"DOZ12L/F3/K1.23/V1.Z63.2-3x30", DesignatedDrive::Belt},
        {"DOZ12P/V.3.Z63.1-3x30/F3", DesignatedDrive::Belt},
        {"DOZ12L/F3/K1.23/V1.0.", DesignatedDrive::None}, // not calculated
        {"DOZ12L/F3/K1.23/V1.0.+L/2V1.0./2F3", DesignatedDrive::None},
        {"", DesignatedDrive::None},
    };
    for (const auto& c : cases) EXPECT_EQ(DriveOfDesignation(c.designation), c.drive) << c.designation;
}

class DriveMethodNotesTest : public ::testing::Test {
protected:
    // The unit calculated with `method` in the language, and saved.
    std::string SaveCalculated(int method, int lang)
    {
        m.unit.LangEng = static_cast<std::uint8_t>(lang);
        PropFormLoad(m); // the method list in the language
        Choose(method);
        EXPECT_EQ(mnuRun_Click(m, prompt), RunOutcome::Ended);
        windows.saveAs = folder.File("unit");
        mnuSave_Click(m, prompt, windows);
        return folder.File("unit.qop");
    }

    // The method chosen in the properties window; the belt drive needs the
    // settings' key first.
    void Choose(int method)
    {
        if (method >= 2) NastrAddDriveMethods(m);
        m.view.props.Combo2.ListIndex = method;
    }

    std::vector<std::string> Open(const std::string& file)
    {
        prompt.shown.clear();
        windows.openPath = file;
        mnuOpen_Click(m, prompt, windows);
        return prompt.texts();
    }

    Model m = test::WizardUnit("10000", "300");
    ScriptedPrompt prompt;
    test::FakeProjectWindows windows;
    test::TempFolder folder;
};

TEST_F(DriveMethodNotesTest, ABeltDriveOpenedWithAnotherMethodIsReported)
{
    const std::string expected[] = {
        "Установка сохранена с подбором вентилятора «Шкивы», а в свойствах секций выбран другой способ. "
        "Установка будет рассчитана со способом «Частотное регулирование только при необходимости».",
        "The unit was saved with the fan selection \"Шкивы\" (belt drive), and the section properties have another "
        "method chosen. The unit will be calculated with the method \"Frq Regulation Or Direct\"."};
    for (int lang : {0, 1}) {
        SCOPED_TRACE(lang);
        const std::string file = SaveCalculated(kBeltDriveMethod, lang);
        PropFormLoad(m); // the list filled again loses the added methods
        ASSERT_EQ(m.view.props.Combo2.ListIndex, 0);
        EXPECT_EQ(Open(file), std::vector<std::string>{expected[lang]});
        EXPECT_EQ(m.view.props.Combo2.ListIndex, 0);
    }
}

TEST_F(DriveMethodNotesTest, AnotherDriveOpenedWithTheBeltDriveIsReported)
{
    const std::string file = SaveCalculated(1, 0);
    Choose(kBeltDriveMethod);
    EXPECT_EQ(Open(file), std::vector<std::string>{
        "Установка сохранена с другим способом подбора вентилятора, а в свойствах секций выбран способ «Шкивы». "
        "Установка будет рассчитана со способом «Шкивы»."});
    EXPECT_EQ(m.view.props.Combo2.ListIndex, kBeltDriveMethod);
}

TEST_F(DriveMethodNotesTest, NothingIsSaidWhenTheMethodFitsOrNoDriveWasSaved)
{
    const struct {
        int saved, chosen;
    } cases[] = {{kBeltDriveMethod, kBeltDriveMethod}, {1, 0}, {0, 1}, {2, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.saved << " " << c.chosen);
        const std::string file = SaveCalculated(c.saved, 0);
        Choose(c.chosen);
        EXPECT_EQ(Open(file), std::vector<std::string>{});
        EXPECT_EQ(m.view.props.Combo2.ListIndex, c.chosen);
    }
    // A unit saved without results names no drive.
    ClearUnitChanged(m);
    SelectUnitSize(m, 2);
    windows.saveAs = folder.File("uncalculated");
    mnuSave_Click(m, prompt, windows);
    Choose(kBeltDriveMethod);
    EXPECT_EQ(Open(folder.File("uncalculated.qop")), std::vector<std::string>{});
}

// A designation longer than the file's field (50 characters) is kept cut
// where the field ends; a cut last part ("2V1.0.P63." of
// "2V1.0.P63.N-7.5x15") is no belt drive without its fan number. Only what
// the file holds whole tells the drive.
TEST_F(DriveMethodNotesTest, ACutUnitNameTellsOnlyTheDriveItHoldsWhole)
{
    // Names that fill the field, each cut after "P63." or "Z63.".
    const std::string otherDrives = "DOZ12L/F3/N1.22/V1.0.P63.N-7.5x15+L/2F3/2V1.0.P63.";
    const std::string beltFirst = "DOZ12L/F3/N1.22/V1.Z63.12-17.5x15+L/2F3/2V1.0.P63.";
    const std::string beltLast = "DOZ12L/F3/V1.0.P63.N-17.5x15+L/2F3/2N1.22/2V1.Z63.";
    const std::string belt[] = {
        "Установка сохранена с подбором вентилятора «Шкивы», а в свойствах секций выбран другой способ. "
        "Установка будет рассчитана со способом «Частотное регулирование только при необходимости».",
        "Установка сохранена с другим способом подбора вентилятора, а в свойствах секций выбран способ «Шкивы». "
        "Установка будет рассчитана со способом «Шкивы»."};
    const struct {
        std::string name;
        int chosen;
        std::vector<std::string> said;
    } cases[] = {
        {otherDrives, 0, {}},
        {otherDrives, kBeltDriveMethod, {belt[1]}},
        {beltFirst, 0, {belt[0]}},
        {beltLast, 0, {}}, // its fan number cut off: the file does not say
        {beltLast.substr(1), 0, {belt[0]}}, // whole: a belt drive without its fan number
    };
    for (const std::string& cut : {otherDrives, beltFirst, beltLast}) ASSERT_TRUE(FillsTextField(cut)) << cut;
    ASSERT_FALSE(FillsTextField(beltLast.substr(1)));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PropFormLoad(m);
        Choose(c.chosen);
        prompt.shown.clear();
        ReportOpenedDriveMethod(m, prompt, c.name);
        EXPECT_EQ(prompt.texts(), c.said);
    }
}

// Both tiers' fans frequency-regulated: the designation is longer than the
// file keeps, and the opened unit is told nothing.
TEST_F(DriveMethodNotesTest, ATwoTierUnitWithALongDesignationOpensWithoutANote)
{
    ASSERT_TRUE(test::AddFromCatalogue(m, {{CatalogueTreeId::Upper, test::CatalogueKey(section::kFilterEU3)},
                                           {CatalogueTreeId::Upper, test::CatalogueKey(section::kFan)}}));
    EnterAirFlow(m, 1, "10000");
    EnterFreePressure(m, 1, "300");
    const std::string file = SaveCalculated(0, 0);
    ASSERT_EQ(m.run.CalcOk(), 1);
    const std::string designation = m.view.main.StatusBar1Panel[1];
    std::string bytes;
    ASSERT_TRUE(ReadWholeFile(file, bytes));
    const std::string stored = DecodeProject(bytes, 0).data.UnitName;
    ASSERT_GT(designation.size(), stored.size()) << designation;
    ASSERT_TRUE(designation.starts_with(stored)) << stored;
    EXPECT_EQ(Open(file), std::vector<std::string>{});
}

// The settings window's OK after its showing has filled the method list
// again; leaving without OK puts the method back and says nothing.
TEST_F(DriveMethodNotesTest, ASettingsVisitThatTakesTheBeltDriveSaysSo)
{
    const std::string dropped[] = {
        "Способ подбора вентилятора «Шкивы» больше не предлагается в свойствах секций. Установка будет рассчитана со "
        "способом «Частотное регулирование только при необходимости».",
        "The fan selection method \"Шкивы\" (belt drive) is no longer offered in the section properties. The unit "
        "will be calculated with the method \"Frq Regulation Or Direct\"."};
    for (int lang : {0, 1})
        for (int method : {1, kBeltDriveMethod}) {
            SCOPED_TRACE(testing::Message() << lang << " " << method);
            m.unit.LangEng = static_cast<std::uint8_t>(lang);
            PropFormLoad(m);
            Choose(method);
            SettingsVisit visit;
            visit.Begin(m);
            PropFormLoad(m); // as the window's showing does
            prompt.shown.clear();
            visit.Accept(m, prompt);
            const bool told = method == kBeltDriveMethod;
            EXPECT_EQ(prompt.texts(), told ? std::vector<std::string>{dropped[lang]} : std::vector<std::string>{});

            Choose(method);
            visit.Begin(m);
            PropFormLoad(m);
            ASSERT_TRUE(visit.Cancel(m));
            EXPECT_EQ(m.view.props.Combo2.ListIndex, method);
        }
}

} // namespace
} // namespace qo
