// After Open the status and the caption name the unit that is open, in every
// family: its own name where the file's is blank, foreign or another
// family's; a file of a family the edition does not offer is refused naming
// the unit type, as a byte that is no family is.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "core/project/ProjectSteps.h"
#include "model/SettingsStore.h"
#include "model/UnitFamily.h"
#include "platform/Cp1251.h"
#include "project/ProjectFile.h"
#include "project/WindowCaption.h"
#include "run/RunDriver.h"
#include "settings/SettingsFile.h"
#include "shell/OpenedVariants.h"
#include "unit/AirFlowEntry.h"
#include "unit/OpenedUnitName.h"
#include "unit/StatusFamily.h"

namespace qo {
namespace {

const std::string kOpenedWords = "Открыта установка: ";
constexpr std::size_t kFamilyByteAt = 474;
constexpr std::size_t kUnitNameAt = 541, kUnitNameWidth = 50;

// The settings of a start in the office, Russian, with the duct shape that
// makes family `family` the unit of its own menu entry (the round line's
// "round", every other's "rectangular").
SettingsStore SettingsOf(int office, int family)
{
    SettingsStore settings;
    ReadSettingsFile(SettingsFilePath(QO_CATALOGUE_DIR), settings, {});
    settings.Combo1 = family == 7 ? 1 : 0;
    settings.Combo2 = office;
    settings.Combo3 = 0;
    return settings;
}

// What is wrong with how an opened unit is named: the status names it by
// "Открыта установка: " and a name, a unit without a shown selection (every
// opened unit here) by its family as its own status would, and the caption
// names the family the menu checks, the unit's own, by its caption.
std::string NamedApart(const Model& opened)
{
    const std::string& status = opened.view.main.StatusBar1Panel[1];
    if (!status.starts_with(kOpenedWords)) return "the status reads \"" + status + "\"";
    const std::string shown = ShownDesignation(opened);
    if (Family(opened) != UnitFamily::Sectional) {
        const std::string own = Unpadded(FamilyInStatus(opened));
        if (shown != own) return "the status names \"" + shown + "\", the unit's own name is \"" + own + "\"";
    }
    if (shown.empty()) return "the status names nothing";
    const std::string& family = opened.view.main.mnuU.at(opened.unit.UnitType).Caption;
    if (family.empty()) return "the family has no caption";
    if (!opened.view.main.mnuU.at(opened.unit.UnitType).Checked) return "the menu checks another family";
    if (opened.view.main.Caption != ProgramCaption(opened) + " " + family + " _ Новый проект")
        return "the caption reads \"" + opened.view.main.Caption + "\"";
    return {};
}

class OpenedStatus : public ::testing::Test, protected test::ProjectSteps {
protected:
    // A unit of `family` in the office, never calculated, saved: its bytes.
    std::string SavedUncalculated(int office, int family)
    {
        Model unit = FreshStart(SettingsOf(office, family));
        ScriptedPrompt prompt;
        EXPECT_EQ(mnuU_Click(unit, prompt, family), LoadResult::Ok);
        EXPECT_EQ(unit.unit.UnitType, family);
        unit.view.info.Text3.clear(); // no note: the open asks nothing
        return Save(unit, "unit");
    }

    // The bytes written as the project `name` of the office's edition.
    void Write(const std::string& bytes, int office, const std::string& name)
    {
        ASSERT_TRUE(WriteFileAtomically(WithExtension(folder_.File(name), EditionOf(office).FileExtension), bytes).ok);
    }

    // The project opened into a fresh start in the office: the model, and
    // what the user was told.
    Model Opened(int office, const std::string& name, std::vector<std::string>& told)
    {
        Model m = FreshStart(SettingsOf(office, 0));
        ScriptedPrompt prompt;
        ClearUnitChanged(m);
        windows_.openPath = WithExtension(folder_.File(name), CurrentEdition(m).FileExtension);
        mnuOpen_Click(m, prompt, windows_);
        told = prompt.texts();
        return m;
    }
};

std::string WithUnitName(std::string bytes, const std::string& name)
{
    std::string field = Utf8ToCp1251(name);
    field.resize(kUnitNameWidth, ' ');
    bytes.replace(kUnitNameAt, kUnitNameWidth, field);
    return bytes;
}

// A roof fan's project whose family byte is damaged to the axial fans' (the
// same file size) opens as an axial fan, named as one, saved before or after
// a run, in the default edition and one whose roof fans are another series.
TEST_F(OpenedStatus, ARoofFanDamagedToAnAxialFanIsNamedAsTheAxialFanOpened)
{
    for (const int office : {0, 4})
        for (const bool calculated : {false, true}) {
            SCOPED_TRACE(testing::Message() << "office " << office << (calculated ? ", calculated" : ", uncalculated"));
            Model unit = FreshStart(SettingsOf(office, 0));
            ScriptedPrompt prompt;
            ASSERT_EQ(mnuU_Click(unit, prompt, 4), LoadResult::Ok);
            if (calculated) test::RunAsTheUserDoes(unit);
            unit.view.info.Text3.clear();
            std::string bytes = Save(unit, "roof");
            ASSERT_EQ(bytes[kFamilyByteAt], 4);
            bytes[kFamilyByteAt] = 5;
            Write(bytes, office, "roof");

            std::vector<std::string> told;
            const Model opened = Opened(office, "roof", told);
            ASSERT_EQ(Family(opened), UnitFamily::AxialFan);
            EXPECT_TRUE(told.empty()) << told[0];
            EXPECT_EQ(NamedApart(opened), "");
            EXPECT_EQ(opened.view.main.StatusBar1Panel[1], kOpenedWords + "вентиляторы ZQ");
        }
}

// Whatever name the file holds, blank, another unit's, a sectional
// designation or control characters, the opened unit is named as it names
// itself: an axial fan and a unit never calculated by their family. A blank
// name names no variant: nothing is run and nothing told; a foreign name is
// told as a variant not found.
TEST_F(OpenedStatus, AStoredNameThatIsNotTheUnitsOwnGivesWayToItsOwn)
{
    const std::vector<std::string> names = {"", "GARBAGE", "DOZ12L/F3.0/C2.3/V1.0.P50.R-4x30", "DY 7", "\x01\x02\x1f"};
    for (const int family : {1, 2, 3, 4, 5, 7, 8}) {
        const std::string saved = SavedUncalculated(0, family);
        for (const std::string& name : names) {
            if (family == 4 && name == "DY 7") continue; // a roof fan's own variant
            SCOPED_TRACE(testing::Message() << "family " << family << ", name \"" << name << "\"");
            Write(WithUnitName(saved, name), 0, "named");
            std::vector<std::string> told;
            const Model opened = Opened(0, "named", told);
            ASSERT_EQ(opened.unit.UnitType, family);
            EXPECT_EQ(NamedApart(opened), "");
            EXPECT_EQ(opened.run.CalcOk(), 0);
            const bool tellsNoVariant = !name.empty() && family != 5;
            ASSERT_EQ(told.size(), tellsNoVariant ? 1u : 0u) << testing::PrintToString(told);
            if (tellsNoVariant) {
                EXPECT_NE(told[0].find("не найден среди вариантов"), std::string::npos) << told[0];
            }
        }
    }
}

// The status writes "Открыта установка: " once, after the open's checks:
// the family the file names is no check's to write.
TEST_F(OpenedStatus, ABlankNameOfAFamilysUnitRunsNothing)
{
    for (const int family : {1, 3, 4, 8}) {
        SCOPED_TRACE(family);
        Write(WithUnitName(SavedUncalculated(0, family), ""), 0, "blank");
        std::vector<std::string> told;
        const Model opened = Opened(0, "blank", told);
        EXPECT_TRUE(told.empty()) << told[0];
        EXPECT_TRUE(opened.view.main.List2.List.empty());
        EXPECT_EQ(opened.view.main.StatusBar1Panel[1], kOpenedWords + Unpadded(FamilyInStatus(opened)));
    }
}

// A family byte damaged to the second rectangular line, which editions 0 to
// 3 do not offer, is refused naming the unit type, as a byte that is no
// family is; the unit shown stays. Editions 4 and 5 offer it and open it.
TEST_F(OpenedStatus, AFamilyTheEditionDoesNotOfferIsRefusedNamingTheUnitType)
{
    for (const int office : {0, 3, 4})
        for (const int family : {1, 3, 7}) {
            SCOPED_TRACE(testing::Message() << "office " << office << ", family " << family);
            std::string bytes = SavedUncalculated(office, family);
            bytes[kFamilyByteAt] = 6;
            Write(bytes, office, "six");
            std::vector<std::string> told;
            const Model opened = Opened(office, "six", told);
            if (office == 4) {
                EXPECT_EQ(opened.unit.UnitType, 6);
                EXPECT_EQ(NamedApart(opened), "");
                continue;
            }
            EXPECT_EQ(told, std::vector<std::string>{"Ошибка при загрузке файла. (File error)\n"
                                                     "Поле \"Тип установки\", не принято: 6"});
            EXPECT_EQ(opened.unit.UnitType, 0);
            EXPECT_FALSE(opened.view.main.StatusBar1Panel[1].starts_with(kOpenedWords));
        }
}

// A family whose menu entry the edition does not caption is named as a
// start in the edition captions it, the default edition's caption kept
// (the start applies that edition first): saved before a run it keeps that
// name, and opened it shows it.
TEST_F(OpenedStatus, AFamilyTheEditionLeavesUncaptionedIsSavedAndOpenedByName)
{
    const struct {
        int office, family;
        const char* name;
    } cases[] = {{3, 5, "вентиляторы ZQ"}, {5, 1, "BJX"}, {5, 2, "COQ"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "office " << c.office << ", family " << c.family);
        const std::string bytes = SavedUncalculated(c.office, c.family);
        EXPECT_EQ(Unpadded(Cp1251ToUtf8(bytes.substr(kUnitNameAt, kUnitNameWidth))), c.name);
        std::vector<std::string> told;
        const Model opened = Opened(c.office, "unit", told);
        EXPECT_TRUE(told.empty()) << told[0];
        EXPECT_EQ(NamedApart(opened), "");
        EXPECT_EQ(opened.view.main.StatusBar1Panel[1], kOpenedWords + c.name);
    }
}

// Every edition names its own round line: saved and opened in the QIR
// edition, the round line is named by QIR's round series in the file, the
// status and the window's caption, never by the default firm's.
TEST_F(OpenedStatus, TheRoundLineOfAnEditionIsNamedByItsOwnSeries)
{
    const std::string bytes = SavedUncalculated(3, 7);
    EXPECT_EQ(Unpadded(Cp1251ToUtf8(bytes.substr(kUnitNameAt, kUnitNameWidth))), "CIQ (круглые)");
    std::vector<std::string> told;
    const Model opened = Opened(3, "unit", told);
    EXPECT_TRUE(told.empty()) << told[0];
    EXPECT_EQ(NamedApart(opened), "");
    EXPECT_EQ(opened.view.main.StatusBar1Panel[1], kOpenedWords + std::string("CIQ (круглые)"));
    EXPECT_EQ(opened.view.main.Caption.find("VIR"), std::string::npos) << opened.view.main.Caption;
}

// The editions shown before do not name the family: a round line shown in
// edition 4 and then in edition 3 is named as a start in edition 3 names it,
// by its own round series.
TEST_F(OpenedStatus, AnEditionChangeNamesTheFamilyAsAStartInTheEditionDoes)
{
    Model unit = FreshStart(SettingsOf(4, 7));
    ScriptedPrompt prompt;
    ASSERT_EQ(mnuU_Click(unit, prompt, 7), LoadResult::Ok);
    ASSERT_EQ(FamilyInStatus(unit), "  XOG (круглые)");
    unit.view.settings.Combo2 = 3;
    ApplyEditionToTheUnit(unit);
    Model started = FreshStart(SettingsOf(3, 7));
    ASSERT_EQ(mnuU_Click(started, prompt, 7), LoadResult::Ok);
    EXPECT_EQ(unit.view.main.StatusBar1Panel[1], started.view.main.StatusBar1Panel[1]);
    EXPECT_EQ(FamilyInStatus(unit), "  CIQ (круглые)");
    for (std::size_t entry = 0; entry < unit.view.main.mnuU.size(); ++entry)
        EXPECT_EQ(unit.view.main.mnuU[entry].Caption, started.view.main.mnuU[entry].Caption) << entry;
}

// A file that names a variant opens when its flow is the least the family's
// run takes, and is refused just below it, naming the flow field.
TEST_F(OpenedStatus, AFlowAtTheRunsLeastOpensAndOneBelowIsRefused)
{
    for (const int family : {4, 7}) {
        Model unit = FreshStart(SettingsOf(0, family));
        ScriptedPrompt prompt;
        ASSERT_EQ(mnuU_Click(unit, prompt, family), LoadResult::Ok);
        const float least = FlowFloorOfRun(unit).least;
        EnterAirFlow(unit, 0, std::to_string(static_cast<int>(least)));
        ASSERT_EQ(mnuRun_Click(unit, prompt), RunOutcome::Ended);
        ASSERT_EQ(unit.run.CalcOk(), 1);
        unit.view.info.Text3.clear();
        const std::string saved = unit.view.main.StatusBar1Panel[1];
        std::string bytes = Save(unit, "least");
        for (const float flow : {least, std::nextafter(least, 0.0f)}) {
            SCOPED_TRACE(testing::Message() << "family " << family << " at " << flow << " m3/h");
            std::memcpy(&bytes[475], &flow, sizeof flow);
            Write(bytes, 0, "least");
            std::vector<std::string> told;
            const Model opened = Opened(0, "least", told);
            if (flow == least) {
                EXPECT_TRUE(told.empty()) << told[0];
                EXPECT_EQ(opened.unit.UnitType, family);
                EXPECT_EQ(opened.run.CalcOk(), 1);
                EXPECT_EQ(opened.view.main.StatusBar1Panel[1], kOpenedWords + saved);
            } else {
                ASSERT_EQ(told.size(), 1u);
                EXPECT_NE(told[0].find("Поле \"Расход воздуха, м3/ч\", приток, не принято"), std::string::npos) << told[0];
                EXPECT_EQ(opened.unit.UnitType, 0);
            }
        }
    }
}

} // namespace
} // namespace qo
