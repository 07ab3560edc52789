// A reopened unit chosen from variants: an insulated compact unit, whose size
// comes with its variants, a duct line, a monoblock, a mini supply unit or a
// roof fan is shown with the variants its file names chosen again, or, when
// they are no longer among the variants selected for it, uncalculated and
// named as such.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "channel/VariantList.h"
#include "core/run/CompactUnits.h"
#include "core/support/FakeProjectWindows.h"
#include "core/support/TempFolder.h"
#include "platform/AtomicFile.h"
#include "platform/Cp1251.h"
#include "program/Editions.h"
#include "project/NameUst.h"
#include "project/ProjectFile.h"
#include "project/ProjectInfo.h"
#include "project/ProjectSave.h"
#include "project/StatusUnit.h"
#include "run/RunDriver.h"
#include "run/VariantChoice.h"
#include "shell/ProjectOpen.h"
#include "shell/StartProg.h"
#include "shell/StartUp.h"
#include "unit/AirFlowEntry.h"
#include "unit/OpenedUnitName.h"
#include "unit/UnsavedChanges.h"

namespace qo {
namespace {

const std::string kOpened = "Открыта установка: ";

const GridContents& Variants(const Model& m, int side) { return m.sections.Tables.MSFlexGrid3[static_cast<std::size_t>(side)]; }

// What the window shows of a compact unit: the chosen rows, the section
// table, the sizes and the drawn section dimensions.
struct Shown {
    std::array<int, 2> rows;
    std::vector<std::string> sectionNames;
    int size, channelSize;
    std::vector<float> widths, heights;
    bool operator==(const Shown&) const = default;
};

void PrintTo(const Shown& s, std::ostream* os)
{
    *os << "rows " << s.rows[0] << "/" << s.rows[1] << ", size " << s.size << "/" << s.channelSize << ", sections";
    for (const std::string& name : s.sectionNames) *os << " [" << name << "]";
}

Shown ShownOf(const Model& m)
{
    Shown s{{m.sections.Tables.MSFlexGrid3Row[0], m.sections.Tables.MSFlexGrid3Row[1]}, {}, m.unit.SizeNo, m.unit.ChanSize, {}, {}};
    for (int i = 1; i <= m.sections.NSec; ++i) {
        s.sectionNames.push_back(m.sections.Tables.MSFlexGrid1.At(i, 1));
        s.widths.push_back(m.sections.SecW[static_cast<std::size_t>(i)]);
        s.heights.push_back(m.sections.SecH[static_cast<std::size_t>(i)]);
    }
    return s;
}

class OpenedUnit : public ::testing::Test {
protected:
    void Compose(std::initializer_list<test::PlacedCompact> sections) { m = test::CompactUnit(sections); }

    // The user's pick of `row` in the variant table of `side`.
    void Pick(int side, int row)
    {
        m.sections.Tables.MSFlexGrid3Row[static_cast<std::size_t>(side)] = row;
        PickVariant(m, prompt, side);
        NameUst(m); // as the window does once it has drawn the chosen variant
    }

    // Saved without a note, whose question would come with the open.
    std::string Save(const std::string& name)
    {
        m.view.info.Text3.clear();
        windows.saveAs = folder.File(name);
        mnuSave_Click(m, prompt, windows);
        return WithExtension(folder.File(name), CurrentEdition(m).FileExtension);
    }

    // Another unit on the screen, then the file opened.
    void ReopenFromSectional(const std::string& file, int family = 8)
    {
        ASSERT_EQ(mnuU_Click(m, prompt, 0), LoadResult::Ok);
        ClearUnitChanged(m);
        prompt.shown.clear();
        windows.openPath = file;
        mnuOpen_Click(m, prompt, windows);
        ASSERT_EQ(m.unit.UnitType, family);
    }

    // A fresh program in the edition whose series word is the longest, with
    // a calculated two-stream compact unit whose supply variant of size
    // 80-50 is picked: its exhaust variants are of that size, two of them
    // named alike up to the wheel's type and one with a wheel of its own.
    static constexpr int kLongNamedSupply = 3;
    void StartLongNamedTwoStreamUnit()
    {
        m = Model();
        m.unit.AppPath = QO_CATALOGUE_DIR;
        m.view.settings.Combo2 = 3;
        StartProg(m);
        ASSERT_EQ(mnuU_Click(m, prompt, 8), LoadResult::Ok);
        test::ComposeCompact(m, {{3, 0, 0}, {42, 2, 1}, {12, 0, 2}, {13, 0, 3}, {3, 1, 0}, {13, 1, 2}});
        ASSERT_EQ(mnuRun_Click(m, prompt), RunOutcome::AwaitingSupplyPick);
        ASSERT_EQ(Variants(m, 0).At(kLongNamedSupply, 0).substr(0, 13), "SERUBAN 80-50");
        Pick(0, kLongNamedSupply);
    }

    // A fresh program showing a calculated duct line or single fan of
    // `family`, the settings holding duct shape `shape`.
    void StartCalculated(int family, int shape, const std::string& appPath = QO_CATALOGUE_DIR, int edition = 0)
    {
        m = Model();
        m.unit.AppPath = appPath;
        m.view.settings.Combo1 = shape;
        m.view.settings.Combo2 = edition;
        StartProg(m);
        ASSERT_EQ(mnuU_Click(m, prompt, family), LoadResult::Ok);
        ASSERT_EQ(mnuRun_Click(m, prompt), RunOutcome::Ended);
    }

    // What a duct line or single fan was saved with.
    struct SavedVariant {
        std::vector<std::string> list;
        int line = 0;
        std::string designation, file;
    };

    // The last listed variant picked, the status naming it, the unit saved
    // as `name`.
    void SaveLastListedVariant(const std::string& name, SavedVariant& saved)
    {
        ASSERT_GE(m.view.main.List2.List.size(), 2u);
        SaveListedVariant(name, static_cast<int>(m.view.main.List2.List.size()) - 1, saved);
    }

    // Line `line` of the variant list picked, the status naming it, the
    // unit saved as `name`.
    void SaveListedVariant(const std::string& name, int line, SavedVariant& saved)
    {
        saved.list = m.view.main.List2.List;
        saved.line = line;
        ASSERT_EQ(SelectVariant(m, prompt, saved.line), VariantShown::Shown);
        StatusUnit(m);
        saved.designation = m.view.main.StatusBar1Panel[1];
        saved.file = Save(name);
    }

    // The reopened unit calculated in silence, its saved variant selected
    // in the same list and named in the status.
    void ExpectReopenedWith(const SavedVariant& saved)
    {
        EXPECT_TRUE(prompt.shown.empty()) << prompt.shown[0].text;
        EXPECT_EQ(m.run.CalcOk(), 1);
        EXPECT_EQ(m.view.main.List2.List, saved.list);
        EXPECT_EQ(m.view.main.List2.ListIndex, saved.line);
        EXPECT_EQ(m.view.main.StatusBar1Panel[1], kOpened + saved.designation);
    }

    // The reopened unit calculated in silence under the duct shape "both":
    // its saved variant selected in the list of both shapes, which holds
    // the list it was saved with whole, and named in the status.
    void ExpectReopenedAmongBothShapes(const SavedVariant& saved)
    {
        EXPECT_TRUE(prompt.shown.empty()) << prompt.shown[0].text;
        EXPECT_EQ(m.run.CalcOk(), 1);
        const std::vector<std::string>& list = m.view.main.List2.List;
        EXPECT_GT(list.size(), saved.list.size());
        EXPECT_NE(std::search(list.begin(), list.end(), saved.list.begin(), saved.list.end()), list.end());
        EXPECT_EQ(m.view.main.List2.SelectedText(), saved.list.at(static_cast<std::size_t>(saved.line)));
        EXPECT_EQ(m.view.main.StatusBar1Panel[1], kOpened + saved.designation);
    }

    Model m;
    ScriptedPrompt prompt;
    test::TempFolder folder;
    test::FakeProjectWindows windows;
};

TEST_F(OpenedUnit, OneStreamUnitShowsTheVariantItWasSavedWith)
{
    Compose({{3, 0, 0}, {12, 0, 1}, {13, 0, 2}});
    ASSERT_EQ(mnuRun_Click(m, prompt), RunOutcome::Ended);
    ASSERT_GE(Variants(m, 0).Rows(), 5);
    // A variant of another size than the first row's, so that the size shows.
    int row = Variants(m, 0).Rows() - 1;
    Pick(0, row);
    const std::string name = Variants(m, 0).At(row, 0);
    const Shown saved = ShownOf(m);
    ASSERT_EQ(m.view.main.StatusBar1Panel[1], name);
    const std::string file = Save("one");

    ReopenFromSectional(file);
    EXPECT_TRUE(prompt.shown.empty()) << prompt.shown[0].text;
    EXPECT_EQ(ShownOf(m), saved);
    EXPECT_EQ(m.run.CalcOk(), 1);
    EXPECT_EQ(m.view.main.StatusBar1Panel[1], kOpened + name);
    EXPECT_FALSE(UnitChanged(m));
}

TEST_F(OpenedUnit, TwoStreamUnitShowsBothVariantsItWasSavedWith)
{
    Compose({{3, 0, 0}, {42, 2, 1}, {12, 0, 2}, {13, 0, 3}, {3, 1, 0}, {13, 1, 2}});
    ASSERT_EQ(mnuRun_Click(m, prompt), RunOutcome::AwaitingSupplyPick);
    ASSERT_GE(Variants(m, 0).Rows(), 3);
    Pick(0, 2);
    ASSERT_GE(Variants(m, 1).Rows(), 2);
    Pick(1, Variants(m, 1).Rows() - 1);
    const std::string name = Variants(m, 0).At(2, 0) + "+" + Variants(m, 1).At(Variants(m, 1).Rows() - 1, 0);
    ASSERT_EQ(m.view.main.StatusBar1Panel[1], name);
    const Shown saved = ShownOf(m);
    const std::string file = Save("two");

    ReopenFromSectional(file);
    EXPECT_TRUE(prompt.shown.empty()) << prompt.shown[0].text;
    EXPECT_EQ(ShownOf(m), saved);
    EXPECT_EQ(m.run.CalcOk(), 1);
    EXPECT_EQ(m.unit.SupplyPick, m.unit.ChanSize); // no run waits for a pick
    EXPECT_TRUE(m.view.main.Toolbar1.Enabled);
    EXPECT_EQ(m.view.main.StatusBar1Panel[1], kOpened + name);
}

// The file keeps the unit name cut to 50 characters: the variants are found
// by what is left of it, when that fits them alone, and the status shows
// their whole designation.
TEST_F(OpenedUnit, ANameCutToItsFieldFindsItsVariantsAndShowsTheirWholeDesignation)
{
    ASSERT_NO_FATAL_FAILURE(StartLongNamedTwoStreamUnit());
    // An exhaust variant whose name, cut with the supply's, fits it alone.
    const std::string supply = Variants(m, 0).At(kLongNamedSupply, 0);
    const auto cut = [&](int row) { return AsStoredText(supply + "+" + Variants(m, 1).At(row, 0)); };
    int alone = 0;
    for (int row = 1; row < Variants(m, 1).Rows() && alone == 0; ++row) {
        int fitting = 0;
        for (int other = 1; other < Variants(m, 1).Rows(); ++other) fitting += cut(other) == cut(row) ? 1 : 0;
        if (fitting == 1) alone = row;
    }
    ASSERT_NE(alone, 0);
    Pick(1, alone);
    const std::string name = m.view.main.StatusBar1Panel[1];
    ASSERT_GT(name.size(), 50u) << name;
    const Shown saved = ShownOf(m);
    windows.saveAs = folder.File("cut");
    m.view.info.Text3.clear();
    mnuSave_Click(m, prompt, windows);

    ReopenFromSectional(folder.File("cut.qzp"));
    EXPECT_TRUE(prompt.shown.empty()) << prompt.shown[0].text;
    EXPECT_EQ(ShownOf(m), saved);
    EXPECT_EQ(m.view.main.StatusBar1Panel[1], kOpened + name);
}

// A unit saved just after it was opened stores its name once, and opens
// again with its variant.
TEST_F(OpenedUnit, SavedAgainAfterOpeningItKeepsItsVariant)
{
    Compose({{3, 0, 0}, {12, 0, 1}, {13, 0, 2}});
    ASSERT_EQ(mnuRun_Click(m, prompt), RunOutcome::Ended);
    Pick(0, 2);
    const std::string name = Variants(m, 0).At(2, 0);
    const std::string first = Save("first");
    ReopenFromSectional(first);
    m.view.info.Text1[0] = "Школа";
    frmInfo_Command1_Click(m);
    const std::string second = Save("second");

    ReopenFromSectional(second);
    EXPECT_TRUE(prompt.shown.empty()) << prompt.shown[0].text;
    EXPECT_EQ(m.sections.Tables.MSFlexGrid3Row[0], 2);
    EXPECT_EQ(m.view.main.StatusBar1Panel[1], kOpened + name);
}

// A file whose unit was never calculated names its family, not a variant; a
// file whose variant is not among those of its flows (another catalogue,
// other settings) is opened uncalculated, as the first does, and says so.
// Neither status names a variant the window does not show.
TEST_F(OpenedUnit, WithoutItsVariantTheUnitIsShownUncalculated)
{
    Compose({{3, 0, 0}, {12, 0, 1}, {13, 0, 2}});
    const std::string file = Save("never");
    ReopenFromSectional(file);
    EXPECT_TRUE(prompt.shown.empty()) << prompt.shown[0].text;
    EXPECT_EQ(m.run.CalcOk(), 0);
    const Shown uncalculated = ShownOf(m);
    for (const std::string& name : uncalculated.sectionNames) EXPECT_NE(name.find("xx-xx"), std::string::npos) << name;
    const std::string status = m.view.main.StatusBar1Panel[1];
    EXPECT_EQ(status, kOpened + "канальные JXO (изол)");

    const std::string unknown = "JXO 99-99 V1.KR999-2(N)";
    Compose({{3, 0, 0}, {12, 0, 1}, {13, 0, 2}});
    ASSERT_EQ(mnuRun_Click(m, prompt), RunOutcome::Ended);
    m.view.main.StatusBar1Panel[1] = unknown;
    const std::string forged = Save("unknown");
    ReopenFromSectional(forged);
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_NE(prompt.shown[0].text.find(unknown), std::string::npos) << prompt.shown[0].text;
    EXPECT_EQ(ShownOf(m), uncalculated);
    EXPECT_EQ(m.run.CalcOk(), 0);
    EXPECT_EQ(m.view.main.StatusBar1Panel[1], status);
    EXPECT_FALSE(UnitChanged(m));
}

// The variant list of the other families: the variant saved is selected
// again, with the list the run gives and the status the file holds.
TEST_F(OpenedUnit, DuctLinesAndSingleFansShowTheVariantTheyWereSavedWith)
{
    for (const int family : {1, 2, 3, 4, 7}) {
        SCOPED_TRACE(family);
        ASSERT_NO_FATAL_FAILURE(StartCalculated(family, family == 7 ? 1 : 0));
        SavedVariant saved;
        ASSERT_NO_FATAL_FAILURE(SaveLastListedVariant("family" + std::to_string(family), saved));

        ReopenFromSectional(saved.file, family);
        ExpectReopenedWith(saved);
        EXPECT_FALSE(UnitChanged(m));
    }
}

TEST_F(OpenedUnit, ADuctLineWithoutItsVariantIsShownUncalculated)
{
    m.unit.AppPath = QO_CATALOGUE_DIR;
    m.view.settings.Combo1 = 0;
    StartProg(m);
    ASSERT_EQ(mnuU_Click(m, prompt, 3), LoadResult::Ok);
    ASSERT_EQ(mnuRun_Click(m, prompt), RunOutcome::Ended);
    // The status, and so the file, names the line's chosen model.
    m.view.main.List2.List.at(static_cast<std::size_t>(m.view.main.List2.ListIndex)) = "VOV 99-99";
    const std::string file = Save("unknown");
    ReopenFromSectional(file, 3);
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_NE(prompt.shown[0].text.find("VOV 99-99"), std::string::npos) << prompt.shown[0].text;
    EXPECT_EQ(m.run.CalcOk(), 0);
    EXPECT_TRUE(m.view.main.List2.List.empty());
    EXPECT_EQ(m.view.main.StatusBar1Panel[1].find("VOV 99-99"), std::string::npos);
}

// A name cut to its field that fits two variants of a table names neither:
// the unit is opened uncalculated and the user is told, rather than shown
// the first of them, another wheel than the one saved.
TEST_F(OpenedUnit, ACutNameFittingTwoVariantsOpensUncalculatedAndSaysSo)
{
    ASSERT_NO_FATAL_FAILURE(StartLongNamedTwoStreamUnit());
    const std::string supply = Variants(m, 0).At(kLongNamedSupply, 0);
    // Two exhaust variants whose names with the supply's are the same once cut.
    int later = 0;
    for (int r2 = 2; r2 < Variants(m, 1).Rows() && later == 0; ++r2)
        for (int r1 = 1; r1 < r2 && later == 0; ++r1)
            if (AsStoredText(supply + "+" + Variants(m, 1).At(r1, 0)) == AsStoredText(supply + "+" + Variants(m, 1).At(r2, 0)))
                later = r2;
    ASSERT_NE(later, 0) << "no two exhaust variants share their cut name";
    Pick(1, later);
    const std::string saved = m.view.main.StatusBar1Panel[1];
    windows.saveAs = folder.File("cut");
    m.view.info.Text3.clear();
    mnuSave_Click(m, prompt, windows);

    ReopenFromSectional(folder.File("cut.qzp"));
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_NE(prompt.shown[0].text.find("подходит к нескольким вариантам"), std::string::npos) << prompt.shown[0].text;
    EXPECT_NE(prompt.shown[0].text.find(AsStoredText(saved)), std::string::npos) << prompt.shown[0].text;
    EXPECT_EQ(m.run.CalcOk(), 0);
    EXPECT_EQ(m.view.main.StatusBar1Panel[1].find(supply), std::string::npos) << m.view.main.StatusBar1Panel[1];
    EXPECT_FALSE(m.unit.Changed);
}

// A program folder of its own: the sample catalogue, and the designation
// files the runs write.
struct ProgramFolder {
    ProgramFolder()
    {
        namespace fs = std::filesystem;
        for (const auto& entry : fs::directory_iterator(QO_CATALOGUE_DIR))
            if (entry.path().extension() == ".db") fs::create_symlink(entry.path(), folder.File(entry.path().filename().string()));
    }
    std::string DesignationFile() const { return folder.File("QoName.txt"); }
    std::string Read(const std::string& file) const
    {
        std::string bytes;
        if (!std::filesystem::exists(file)) return "(none)";
        ReadWholeFile(file, bytes);
        return bytes;
    }
    test::TempFolder folder;
};

// A duct line is opened as the family its file holds, whatever duct shape
// the settings hold now: a round line saved under "round" opens under
// "rectangular" and "both", a rectangular line under "round" and "both".
// Under "both" its variant is found among the variants of both shapes, as
// the settings' run lists them.
TEST_F(OpenedUnit, ADuctLineOpensAsItsOwnShapeWhateverShapeTheSettingsHold)
{
    struct Case {
        int family, savedShape, openedShape;
    };
    for (const Case c : {Case{7, 1, 0}, Case{7, 1, 2}, Case{3, 0, 1}, Case{3, 0, 2}, Case{6, 0, 1}}) {
        SCOPED_TRACE(testing::Message() << "family " << c.family << " saved under " << c.savedShape << " opened under "
                                        << c.openedShape);
        // The second rectangular line in an edition that offers it.
        ASSERT_NO_FATAL_FAILURE(StartCalculated(c.family, c.savedShape, QO_CATALOGUE_DIR, c.family == 6 ? 4 : 0));
        ASSERT_EQ(m.unit.UnitType, c.family);
        SavedVariant saved;
        ASSERT_NO_FATAL_FAILURE(
            SaveLastListedVariant("shape" + std::to_string(c.family) + std::to_string(c.openedShape), saved));

        m.view.settings.Combo1 = c.openedShape;
        ReopenFromSectional(saved.file, c.family);
        if (c.openedShape == 2) ExpectReopenedAmongBothShapes(saved);
        else ExpectReopenedWith(saved);
    }
}

// Under the duct shape "both" the run lists the round variants and the
// rectangular ones after them, the series list showing the rectangular
// series: a line saved with a variant of either shape picked opens with
// that series list, the same variant list and its variant selected.
TEST_F(OpenedUnit, ADuctLineRunForBothShapesOpensWithTheSeriesAndVariantsOfThatRun)
{
    struct Edition {
        int index;
        const char *series, *roundCode;
    };
    for (const Edition e : {Edition{0, "Кан. VOV", "VIR"}, Edition{3, "Кан. IQ", "CIQ"}, Edition{5, "Кан. YB", "JO"}})
    for (const bool round : {true, false}) {
        SCOPED_TRACE(testing::Message() << "edition " << e.index << (round ? ", round variant" : ", rectangular variant"));
        ASSERT_NO_FATAL_FAILURE(StartCalculated(3, 2, QO_CATALOGUE_DIR, e.index));
        const ListState series = m.view.main.Combo5;
        ASSERT_EQ(series.SelectedText(), e.series);
        const std::vector<std::string>& list = m.view.main.List2.List;
        const auto firstRectangular = std::find_if(list.begin(), list.end(), [&e](const std::string& line) {
            return line.find(e.roundCode) == std::string::npos;
        });
        ASSERT_NE(firstRectangular, list.begin()) << "no round variant listed";
        ASSERT_NE(firstRectangular, list.end()) << "no rectangular variant listed";
        const int line = round ? static_cast<int>(firstRectangular - list.begin()) - 1 : static_cast<int>(list.size()) - 1;
        SavedVariant saved;
        ASSERT_NO_FATAL_FAILURE(
            SaveListedVariant(std::string(round ? "both_round" : "both_rectangular") + std::to_string(e.index), line, saved));
        const int family = m.unit.UnitType;
        ASSERT_EQ(family, round ? 7 : 3);

        ReopenFromSectional(saved.file, family);
        ExpectReopenedWith(saved);
        EXPECT_EQ(m.view.main.Combo5.List, series.List);
        EXPECT_EQ(m.view.main.Combo5.ListIndex, series.ListIndex);
        EXPECT_FALSE(m.unit.Changed);
    }
}

// A file that names a variant holds the flows the run that chose it took,
// which raises every flow below the family's least to it: a flow below that
// least (a damaged file) is refused naming its field, as a negative one is,
// and the unit shown stays. A unit never calculated keeps its flow.
TEST_F(OpenedUnit, AFlowNoRunTookIsRefusedNamingItsField)
{
    const struct {
        const char* what;
        int family;
        std::size_t side;
        float flow;
        const char* field;
    } cases[] = {
        {"round line at 19", 7, 0, 19, "приток, не принято: 19"},
        {"round line at 0", 7, 0, 0, "приток, не принято: 0"},
        {"rectangular line at 99", 3, 0, 99, "приток, не принято: 99"},
        {"roof fan at 5", 4, 0, 5, "приток, не принято: 5"},
        {"compact unit's exhaust at 0", 8, 1, 0, "вытяжка, не принято: 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.family == 8) {
            Compose({{3, 0, 0}, {12, 0, 1}, {13, 0, 2}});
            ASSERT_EQ(mnuRun_Click(m, prompt), RunOutcome::Ended);
            Pick(0, 1);
        } else {
            ASSERT_NO_FATAL_FAILURE(StartCalculated(c.family, c.family == 7 ? 1 : 0));
            SavedVariant saved;
            ASSERT_NO_FATAL_FAILURE(SaveLastListedVariant("saved", saved));
        }
        std::string bytes;
        ASSERT_TRUE(ReadWholeFile(Save("saved"), bytes));
        DecodeResult read = DecodeProject(bytes, 0);
        ASSERT_EQ(read.status, DecodeStatus::Ok);
        read.data.AirFlowIn[c.side] = c.flow;
        const std::string file = folder.File("damaged.qop");
        ASSERT_TRUE(WriteFileAtomically(file, EncodeProject(read.data, 0)).ok);

        ASSERT_EQ(mnuU_Click(m, prompt, 0), LoadResult::Ok);
        ClearUnitChanged(m);
        prompt.shown.clear();
        windows.openPath = file;
        mnuOpen_Click(m, prompt, windows);
        EXPECT_EQ(prompt.texts(), std::vector<std::string>{std::string("Ошибка при загрузке файла. (File error)\n"
                                                                        "Поле \"Расход воздуха, м3/ч\", ") + c.field});
        EXPECT_EQ(m.unit.UnitType, 0);
    }

    // A round line never calculated, saved at 5 m3/h, opens at 5 m3/h.
    m = Model();
    m.unit.AppPath = QO_CATALOGUE_DIR;
    m.view.settings.Combo1 = 1;
    StartProg(m);
    ASSERT_EQ(mnuU_Click(m, prompt, 7), LoadResult::Ok);
    EnterAirFlow(m, 0, "5");
    const std::string file = Save("uncalculated");
    ReopenFromSectional(file, 7);
    EXPECT_TRUE(prompt.shown.empty()) << prompt.shown[0].text;
    EXPECT_EQ(m.view.main.Text4[0].Text, "5");
    EXPECT_EQ(m.circuits.AirFlowIn[0], 5);
}

// The open's run leaves the designation file alone: it holds what it held
// before the open (not the first variant's designation), also when the
// variant is not found and the unit is put back; with unique file names all
// taken nothing asks about them during the open.
TEST_F(OpenedUnit, TheOpenLeavesTheDesignationFileAsItWas)
{
    ProgramFolder program;
    for (const bool listed : {true, false})
    for (const bool uniqueNames : {false, true}) {
        SCOPED_TRACE(testing::Message() << (listed ? "listed" : "not listed") << (uniqueNames ? ", unique names" : ""));
        ASSERT_NO_FATAL_FAILURE(StartCalculated(3, 0, program.folder.path()));
        const int line = static_cast<int>(m.view.main.List2.List.size()) - 1;
        ASSERT_GE(line, 1);
        ASSERT_EQ(SelectVariant(m, prompt, line), VariantShown::Shown);
        StatusUnit(m);
        if (!listed) m.view.main.List2.List.at(static_cast<std::size_t>(line)) = "VOV 99-99";
        const std::string file = Save(std::string("line") + (listed ? "1" : "0") + (uniqueNames ? "1" : "0"));
        std::filesystem::remove(program.DesignationFile());
        if (listed) {
            ASSERT_TRUE(WriteFileAtomically(program.DesignationFile(), "before").ok);
        }
        for (int n = 1; uniqueNames && n <= 254; ++n) {
            ASSERT_TRUE(WriteFileAtomically(program.folder.File("QoName" + std::to_string(n) + ".txt"), "taken").ok);
        }
        m.view.settings.Check3 = uniqueNames ? 1 : 0;

        ReopenFromSectional(file, 3);
        EXPECT_EQ(prompt.shown.size(), listed ? 0u : 1u);
        for (const PromptMessage& shown : prompt.shown) EXPECT_EQ(shown.buttons, PromptButtons::Ok) << shown.text;
        EXPECT_EQ(m.run.CalcOk(), listed ? 1 : 0);
        EXPECT_EQ(program.Read(program.DesignationFile()), listed ? "before" : "(none)");
        for (int n = 1; uniqueNames && n <= 254; n += 253)
            EXPECT_EQ(program.Read(program.folder.File("QoName" + std::to_string(n) + ".txt")), "taken");
        for (int n = 1; n <= 254; ++n) std::filesystem::remove(program.folder.File("QoName" + std::to_string(n) + ".txt"));
    }
}

// A variant picked after the open is a choice Save keeps: the unit is marked
// changed, and Open (or New) asks before it is replaced.
TEST_F(OpenedUnit, APickAfterTheOpenMarksTheUnitChanged)
{
    Compose({{3, 0, 0}, {12, 0, 1}, {13, 0, 2}});
    ASSERT_EQ(mnuRun_Click(m, prompt), RunOutcome::Ended);
    ASSERT_GE(Variants(m, 0).Rows(), 3);
    Pick(0, 2);
    ReopenFromSectional(Save("compact"));
    ASSERT_FALSE(m.unit.Changed);
    Pick(0, 1);
    EXPECT_TRUE(m.unit.Changed);
    prompt.answers = {PromptAnswer::No};
    EXPECT_FALSE(MayReplaceUnit(m, prompt, UnitReplacement::OpenProject));

    ASSERT_NO_FATAL_FAILURE(StartCalculated(3, 0));
    ASSERT_GE(m.view.main.List2.List.size(), 2u);
    ReopenFromSectional(Save("line"), 3);
    ASSERT_FALSE(m.unit.Changed);
    PickListedVariant(m, prompt, m.view.main.List2.ListIndex); // the line shown: no choice made
    EXPECT_FALSE(m.unit.Changed);
    PickListedVariant(m, prompt, 1);
    EXPECT_TRUE(m.unit.Changed);
}

// The designation file follows the calculated unit's designation: a pick of
// another line in the variant list of a duct line, a monoblock, a mini
// supply unit or a roof fan writes the picked variant's designation, as the
// run wrote the first one's; a pick after an open too.
TEST_F(OpenedUnit, APickWritesThePickedVariantsDesignationToItsFile)
{
    ProgramFolder program;
    struct Case {
        int family, shape;
    };
    for (const Case c : {Case{3, 0}, Case{6, 0}, Case{7, 1}, Case{1, 2}, Case{2, 2}, Case{4, 2}}) {
        SCOPED_TRACE(testing::Message() << "family " << c.family);
        // The second rectangular line in an edition that offers it.
        ASSERT_NO_FATAL_FAILURE(StartCalculated(c.family, c.shape, program.folder.path(), c.family == 6 ? 4 : 0));
        const std::string first = program.Read(program.DesignationFile());
        ASSERT_NE(first.find(Utf8ToCp1251(ShownDesignation(m))), std::string::npos) << first;
        ASSERT_GE(m.view.main.List2.List.size(), 2u);

        ASSERT_EQ(PickListedVariant(m, prompt, 1), VariantShown::Shown);
        const std::string picked = ShownDesignation(m);
        const std::string written = program.Read(program.DesignationFile());
        EXPECT_NE(written, first);
        EXPECT_NE(written.find("\r\n" + Utf8ToCp1251(picked) + "\r\n"), std::string::npos) << written;

        const std::string file = Save("pick" + std::to_string(c.family));
        ReopenFromSectional(file, c.family);
        ASSERT_EQ(m.view.main.List2.ListIndex, 1);
        ASSERT_EQ(PickListedVariant(m, prompt, 0), VariantShown::Shown);
        const std::string again = program.Read(program.DesignationFile());
        EXPECT_NE(again.find("\r\n" + Utf8ToCp1251(ShownDesignation(m)) + "\r\n"), std::string::npos) << again;
        EXPECT_EQ(again.find(Utf8ToCp1251(picked) + "\r\n"), std::string::npos) << again;
    }
}

// A pick after the open can be saved: Save is enabled again in the menu and
// on the toolbar, and the close box asks before the program ends without it
// (compact variant tables and the duct-line list alike).
TEST_F(OpenedUnit, APickAfterTheOpenCanBeSavedAndTheCloseBoxAsks)
{
    const auto savedAndAsked = [this] {
        EXPECT_TRUE(UnitChanged(m));
        prompt.shown.clear();
        prompt.answers = {PromptAnswer::No};
        EXPECT_FALSE(Form_Unload(m, prompt));
        EXPECT_EQ(prompt.shown.size(), 1u);
    };
    Compose({{3, 0, 0}, {12, 0, 1}, {13, 0, 2}});
    ASSERT_EQ(mnuRun_Click(m, prompt), RunOutcome::Ended);
    ASSERT_GE(Variants(m, 0).Rows(), 3);
    Pick(0, 2);
    ReopenFromSectional(Save("compact"));
    ASSERT_FALSE(UnitChanged(m));
    Pick(0, 1);
    savedAndAsked();

    ASSERT_NO_FATAL_FAILURE(StartCalculated(3, 0));
    ASSERT_GE(m.view.main.List2.List.size(), 2u);
    ReopenFromSectional(Save("line"), 3);
    ASSERT_FALSE(UnitChanged(m));
    PickListedVariant(m, prompt, 1);
    savedAndAsked();
}

} // namespace
} // namespace qo
