// The default unit each family loader sets up, the catalogue handles it keeps,
// and the end of the program when the main catalogue cannot be read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/shell/LoaderFixture.h"
#include "channel/ElementProperties.h"
#include "channel/ElementWindow.h"
#include "core/support/TempCatalogue.h"
#include "platform/CatalogueScan.h"
#include "shell/LoaderTexts.h"

namespace qo {
namespace {

using test::LoaderTest;
using Strings = std::vector<std::string>;

// Leftovers of a five-section unit (an end option, a tier mark, a non-fan first section) are
// planted first, so each expectation below shows that entry 0 overwrote them rather than found
// them already at their defaults.
TEST_F(LoaderTest, SectionalUnitsOpenTheirCatalogueAndResetToOneFanSection)
{
    m.sections.NSec = 5;
    m.sections.SecType[1] = 4;
    m.sections.SecName[1] = "F8";
    m.sections.EndOpt[2][1] = 1;
    m.sections.SecTier[3] = 1;
    ASSERT_EQ(mnuU_Click(m, prompt, 0), LoadResult::Ok);

    // Every recordset handle the sectional family uses must be open after the load, including both
    // belt-drive tables and both engine tables.
    for (const auto* rs : {&m.catalogue.RsSec, &m.catalogue.RsFan, &m.catalogue.RsSecAD, &m.catalogue.RsTeplo, &m.catalogue.RsMotor, &m.catalogue.RsSheaves, &m.catalogue.RsBelts,
                           &m.catalogue.RsRates, &m.catalogue.RsEngineD, &m.catalogue.RsEngineF, &m.catalogue.RsZiz})
        EXPECT_TRUE(*rs);
    EXPECT_TRUE(m.catalogue.DbFrq);
    // The catalogue version string read during the load; the fixture's sample catalogue gives
    // 14.03.
    EXPECT_EQ(m.unit.UpdZiz, "14.03");
    // The unit is cut back to a single section: type 13, named V1, unchanged, placed at x 0 and y
    // 1000, with the end option and tier marks of other positions cleared.
    EXPECT_EQ(m.sections.NSec, 1);
    EXPECT_EQ(m.sections.CurSec, 1);
    EXPECT_EQ(m.sections.SecType[1], 13);
    EXPECT_EQ(m.sections.SecName[1], "V1");
    EXPECT_EQ(m.sections.SecChg[1], 0);
    EXPECT_EQ(m.sections.SecX1[1], 0);
    EXPECT_EQ(m.sections.SecY1[1], 1000);
    EXPECT_EQ(m.sections.EndOpt[2][1], 0);
    EXPECT_EQ(m.sections.SecTier[3], 0);
    EXPECT_EQ(m.view.main.Combo2.ListIndex, 0);
    EXPECT_EQ(m.unit.SizeNo, 6);
    EXPECT_EQ(m.view.main.Combo1.ListIndex, 0);
    EXPECT_EQ(m.view.main.Combo3.ListIndex, 0);
    // Both sides, index 0 and 1, get the same defaults: flow 10000 shown as text in the flow box
    // and held as inlet and working flow, free pressure 300, and a tier range of 1 to 1.
    for (int s = 0; s < 2; ++s) {
        EXPECT_EQ(m.view.main.Text4[s].Text, "10000");
        EXPECT_EQ(m.circuits.AirFlowIn[s], 10000);
        EXPECT_EQ(m.circuits.AirFlow[s], 10000);
        EXPECT_EQ(m.circuits.FreeP[s], 300);
        EXPECT_EQ(m.sections.TierFirst[s], 1);
        EXPECT_EQ(m.sections.TierLast[s], 1);
    }
    // A freshly loaded unit counts as neither filled in nor calculated.
    EXPECT_EQ(m.run.FormFill, 0);
    EXPECT_EQ(m.run.CalcOk(), 0);
}

// Entry 3 keeps the frequency catalogue handle open but drops the fan table from the main
// catalogue; returning to entry 0 must reopen both.
TEST_F(LoaderTest, SwitchingBackToSectionalUnitsOpensTheirCatalogueAgain)
{
    ASSERT_EQ(mnuU_Click(m, prompt, 0), LoadResult::Ok);
    ASSERT_EQ(mnuU_Click(m, prompt, 3), LoadResult::Ok);
    // The kept handle is copied so that it can be compared with the one the second load of entry 0
    // leaves.
    const auto frq = m.catalogue.DbFrq;
    EXPECT_TRUE(frq); // kept while another family is in use
    EXPECT_FALSE(MainHolds("Fans"));
    ASSERT_EQ(mnuU_Click(m, prompt, 0), LoadResult::Ok);
    EXPECT_TRUE(MainHolds("Fans"));
    // A different handle proves the return reopened the catalogue instead of reusing the kept one.
    EXPECT_NE(m.catalogue.DbFrq, frq);
    EXPECT_EQ(Family(m), UnitFamily::Sectional);
    EXPECT_EQ(m.sections.SecName[1], "V1");
    EXPECT_EQ(m.circuits.AirFlowIn[0], 10000);
    EXPECT_EQ(m.circuits.AirFlowIn[1], 10000);
    EXPECT_EQ(m.circuits.FreeP[1], 300);
}

// The motor table follows the edition, in the main and in the compact catalogue.
struct MotorCase {
    // The value put into the settings' Combo2 before the load.
    int edition;
    // Suffix appended to the expected first motor name, e.g. edition 4 expects "QM075-2E" in the
    // main table and "QM025-2E" in the compact one, edition 5 expects a lower-case "e".
    const char* firstMotor;
};

class MotorTableByEdition : public LoaderTest, public ::testing::WithParamInterface<MotorCase> {};

TEST_P(MotorTableByEdition, OpensTheEditionsMotorTable)
{
    // The start lists get a series name by edition: ORVATA-K for 3, OB for 5, DOZ for every other
    // edition.
    m.view.settings.Combo2 = GetParam().edition;
    test::FillStartLists(m, GetParam().edition == 3 ? "ORVATA-K" : GetParam().edition == 5 ? "OB" : "DOZ");
    ASSERT_EQ(mnuU_Click(m, prompt, 0), LoadResult::Ok);
    // Row 1 is the first motor; field 1 holds its name.
    ASSERT_TRUE(MoveToRow(m.catalogue.RsMotor.get(), 1));
    EXPECT_EQ(FieldText(*m.catalogue.RsMotor, 1), std::string("QM075-2") + GetParam().firstMotor);
    EXPECT_EQ(m.unit.SizeNo, 6);
    // Entry 8 loads the compact units, whose engine table must follow the same edition suffix.
    ASSERT_EQ(mnuU_Click(m, prompt, 8), LoadResult::Ok);
    ASSERT_TRUE(MoveToRow(m.catalogue.RsEngineD.get(), 1));
    EXPECT_EQ(FieldText(*m.catalogue.RsEngineD, 1), std::string("QM025-2") + GetParam().firstMotor);
}

// Each case is named after its edition, e.g. "edition4", which keeps the generated test names
// unique.
INSTANTIATE_TEST_SUITE_P(Editions, MotorTableByEdition,
                         ::testing::Values(MotorCase{0, ""}, MotorCase{2, ""}, MotorCase{3, ""}, MotorCase{4, "E"},
                                           MotorCase{5, "e"}, MotorCase{7, ""}),
                         [](const auto& info) { return "edition" + std::to_string(info.param.edition); });

// The sectional unit's section grid is filled first, so a grid still longer than two rows after
// entry 8 would show rows left from it.
TEST_F(LoaderTest, CompactUnitsShowTheirOwnRowsNotThoseOfTheSectionalUnitBefore)
{
    ASSERT_EQ(mnuU_Click(m, prompt, 0), LoadResult::Ok);
    ASSERT_GT(m.sections.Tables.MSFlexGrid1.Rows(), 1);
    ASSERT_EQ(mnuU_Click(m, prompt, 8), LoadResult::Ok);
    // Two rows: the header row and row 1 for the compact unit's one fan section.
    ASSERT_EQ(m.sections.Tables.MSFlexGrid1.Rows(), 2);
    // Before a variant is chosen the fan section shows the placeholder size.
    EXPECT_EQ(m.sections.Tables.MSFlexGrid1.At(1, 1), "JXO xx-xx V1.1");
    EXPECT_EQ(m.sections.Tables.MSFlexGrid2.Rows(), 1);
}

// All three cases reload entry 8 on the same model, so each one also shows that changing edition
// or language between loads leaves nothing of the case before.
TEST_F(LoaderTest, CompactUnitsNameTheirSectionByEditionAndFillTheOptionListInTheInterfaceLanguage)
{
    struct Case {
        int edition, langEng;
        const char* section;
        Strings options;
    };
    // Before a variant is chosen a section's name is its designation in the
    // edition and its catalogue variant key.
    for (const Case& c : {Case{0, 0, "V1.1", {"Напольный", "Подвесной"}}, Case{3, 0, "G1.1", {"Напольный", "Подвесной"}},
                          Case{4, 1, "L1.1", {"Floor", "Ceiling"}}}) {
        // Edition 0 names the section V1.1, edition 3 G1.1 and edition 4 L1.1; a Russian interface
        // gets the Russian option list and an English interface the English one.
        m.view.settings.Combo2 = c.edition;
        m.unit.LangEng = static_cast<std::uint8_t>(c.langEng);
        ASSERT_EQ(mnuU_Click(m, prompt, 8), LoadResult::Ok);
        EXPECT_EQ(m.sections.SecName[1], c.section);
        EXPECT_EQ(m.sections.SecType[1], 13);
        EXPECT_EQ(m.sections.NSec, 1);
        // The compact family's default size is 1, against 6 for the sectional units.
        EXPECT_EQ(m.unit.SizeNo, 1);
        EXPECT_EQ(m.view.main.Combo5.List, c.options);
        EXPECT_EQ(m.view.main.Combo5.ListIndex, 0);
        EXPECT_EQ(m.view.main.Combo4.ListIndex, 0);
        for (int s = 0; s < 2; ++s) {
            EXPECT_EQ(m.circuits.AirFlowIn[s], 3000);
            EXPECT_EQ(m.circuits.FreeP[s], 300);
            EXPECT_EQ(m.sections.TierFirst[s], 1);
        }
        // The compact family also opens the RsRasmer table, which the sectional test above does
        // not check.
        EXPECT_TRUE(m.catalogue.RsSec && m.catalogue.RsFan && m.catalogue.RsEngineD && m.catalogue.RsRasmer);
        EXPECT_TRUE(MainHolds("JXO"));
    }
}

// The default unit of each duct-line and single-fan family.
struct ChannelCase {
    // The family menu entry passed to mnuU_Click.
    int entry;
    // The value put into the settings' Combo2.
    int edition;
    // 0 or 1, put into LangEng before the load.
    int langEng;
    int secType;  // SecType(1) after the load
    int option0;  // ElmOpt(1, 0)
    Strings options; // Combo5 entries (none: the list keeps its entries)
};

class ChannelDefaults : public LoaderTest, public ::testing::WithParamInterface<ChannelCase> {};

TEST_P(ChannelDefaults, SetUpOneElementAndTheOptionList)
{
    const ChannelCase c = GetParam();
    m.view.settings.Combo2 = c.edition;
    m.unit.LangEng = static_cast<std::uint8_t>(c.langEng);
    // Combo1 is set to 1 only for entry 7; every other case runs with 0.
    m.view.settings.Combo1 = c.entry == 7 ? 1 : 0;
    // These values stand for the unit loaded before; the expectations show which of them the load
    // resets.
    m.sections.SecType[1] = 9; // left by the previous unit
    m.elements.ElmOpt[1][0] = 7;
    m.sections.NSec = 4;
    m.sections.CurSec = 3;
    m.view.main.Combo5.List = {"previous"};
    m.view.main.Combo5.ListIndex = 0;
    ASSERT_EQ(mnuU_Click(m, prompt, c.entry), LoadResult::Ok);
    EXPECT_EQ(m.sections.NSec, 1);
    EXPECT_EQ(m.sections.CurSec, 1);
    EXPECT_EQ(m.sections.SecType[1], c.secType);
    EXPECT_EQ(m.elements.ElmOpt[1][0], c.option0);
    EXPECT_EQ(m.circuits.AirFlowIn[0], 1000);
    EXPECT_EQ(m.circuits.FreeP[0], 300);
    // No variant is calculated yet: the throttling box shows no result.
    EXPECT_EQ(m.view.main.Text12[0].Text, "");
    // An empty expected list means the load left Combo5 alone, which the surviving "previous"
    // entry proves.
    if (c.options.empty()) {
        EXPECT_EQ(m.view.main.Combo5.List, Strings{"previous"});
    } else {
        EXPECT_EQ(m.view.main.Combo5.List, c.options);
        EXPECT_EQ(m.view.main.Combo5.ListIndex, 0);
    }
    // Roof fans are exempt; every other family divides the Picture2 drawing into a 12 by 4 grid of
    // cells, e.g. a scale width of 1200 gives a cell width of 100.
    if (c.entry != 4) {
        EXPECT_FLOAT_EQ(m.unit.CellW, m.view.main.Picture2ScaleWidth / 12);
        EXPECT_FLOAT_EQ(m.unit.CellH, m.view.main.Picture2ScaleHeight / 4);
    }
    // The load also clears both run flags.
    EXPECT_EQ(m.run.FormFill, 0);
    EXPECT_EQ(m.run.FamLoad, 0);
}

INSTANTIATE_TEST_SUITE_P(Families, ChannelDefaults, ::testing::Values(
    ChannelCase{7, 0, 0, 5, 2, {"Канальный VIR"}},
    ChannelCase{7, 4, 1, 5, 2, {"Канальный XOG"}},
    ChannelCase{3, 0, 0, 5, 2, {"Кан. VOV", "Кан. GIZ"}},
    ChannelCase{3, 3, 0, 5, 2, {"Кан. IQ", "Кан. IQX"}},
    ChannelCase{3, 5, 0, 5, 2, {"Кан. YB"}},
    ChannelCase{6, 0, 0, 12, 2, {"Кан. DIJ"}},
    ChannelCase{6, 5, 0, 12, 2, {"Кан. GZ"}},
    ChannelCase{1, 0, 1, 10, 0, {"Напольный", "Подвесной"}}, // Russian also in the English interface
    ChannelCase{2, 0, 0, 3, 1, {}},
    ChannelCase{4, 0, 0, 0, 0, {}} // roof fans have no element: nothing of position 1 of the unit before stays
), [](const auto& info) {
    // Entry and edition together name each case; every pair in the list is distinct, as gtest
    // needs unique names.
    return "entry" + std::to_string(info.param.entry) + "_edition" + std::to_string(info.param.edition);
});

// Entries 6 and 1 run on the same model, and element 1 is reseeded before each one, so the loader
// itself must restore the heater defaults of -26 and 20 °C with 95 and 70 °C water.
TEST_F(LoaderTest, DuctLineElementDefaults)
{
    struct Expected {
        int entry;
        int rows;
        bool disablesThrottling;
    };
    for (const Expected& e : {Expected{6, 1, true}, Expected{1, 1, false}}) {
        m.elements.ElmT1[1] = m.elements.ElmT2[1] = m.elements.ElmTw1[1] = m.elements.ElmTw2[1] = 5;
        m.elements.ElmEff[1] = 30;
        m.elements.ElmRH1[1] = 40;
        // The throttling box is enabled before each load, so entry 6 has to disable it while entry
        // 1 leaves it enabled.
        m.view.main.Text12[0].Enabled = true;
        ASSERT_EQ(mnuU_Click(m, prompt, e.entry), LoadResult::Ok);
        EXPECT_EQ(m.elements.ElmT1[1], -26);
        EXPECT_EQ(m.elements.ElmT2[1], 20);
        EXPECT_EQ(m.elements.ElmTw1[1], 95);
        EXPECT_EQ(m.elements.ElmTw2[1], 70);
        EXPECT_EQ(m.elements.ElmEff[1], 0);
        EXPECT_EQ(m.elements.ElmRH1[1], 0);
        EXPECT_EQ(m.elements.ElmOpt[1][1], 0);
        EXPECT_EQ(m.elements.ElmRows[1], e.rows);
        EXPECT_EQ(m.view.main.Text12[0].Enabled, !e.disablesThrottling);
    }
}

// The settings' heater values (-28, 18, 90, 65) differ from the loader's (-26, 20, 95, 70), so any
// copy of settings into the element while its window is open and closed would show up as a changed
// element.
TEST_F(LoaderTest, ElementWindowOpenedAndClosedOnTheDefaultElementChangesNothing)
{
    // The settings' default heater conditions differ from the loader's.
    m.view.settings.Text2 = "-28";
    m.view.settings.Text5 = "18";
    m.view.settings.Text7 = "90";
    m.view.settings.Text6 = "65";
    for (int entry : {1, 6}) {
        SCOPED_TRACE(entry);
        ASSERT_EQ(mnuU_Click(m, prompt, entry), LoadResult::Ok);
        // A snapshot of all element data taken before the window opens, for the comparisons after
        // it closes.
        const ElementData before = m.elements;
        // Opened on the element and closed by its close box, as a user looks at it.
        m.sections.CurSec = 1;
        ElmtPropRestore(m);
        EXPECT_TRUE(frmPropVOV_Activate(m, prompt));
        if (entry == 1) {
            // Only entry 1 checks what the page shows; for entry 6 only the element data that
            // remains after leaving is compared.
            EXPECT_EQ(m.view.vov.c.Text2[0], "-26"); // the page shows the element as it is
            EXPECT_EQ(m.view.vov.c.Text2[1], "20");
        }
        frmPropVOV_Leave(m);
        // The failure message reads the first prompt only when the check fails, that is, when at
        // least one prompt was shown.
        EXPECT_TRUE(prompt.shown.empty()) << prompt.shown[0].text;
        EXPECT_EQ(m.elements.ElmT1[1], before.ElmT1[1]);
        EXPECT_EQ(m.elements.ElmT2[1], before.ElmT2[1]);
        EXPECT_EQ(m.elements.ElmTw1[1], before.ElmTw1[1]);
        EXPECT_EQ(m.elements.ElmTw2[1], before.ElmTw2[1]);
        EXPECT_EQ(m.elements.ElmOpt[1], before.ElmOpt[1]);
        EXPECT_EQ(m.elements.ElmRows[1], before.ElmRows[1]);
    }
}

// The mini supply unit's single element is a section of type 3 with option 1 and confirmed mark 1,
// the mark that decides whether the element window takes the settings' values, and its main
// catalogue holds the FanCOQ table.
TEST_F(LoaderTest, MiniSupplyUnitStartsWithAConfirmedWaterHeater)
{
    ASSERT_EQ(mnuU_Click(m, prompt, 2), LoadResult::Ok);
    EXPECT_EQ(m.sections.SecType[1], 3);
    EXPECT_EQ(m.elements.ElmOpt[1][0], 1);
    EXPECT_EQ(m.sections.ElmSetK[1], 1);
    EXPECT_EQ(m.elements.ElmTw1[1], 95);
    EXPECT_EQ(m.elements.ElmTw2[1], 70);
    EXPECT_TRUE(MainHolds("FanCOQ"));
}

// The main catalogue cannot be read: the switch reports the end of the program.
struct FatalCase {
    // Suffix of the generated test name.
    const char* name;
    // The menu entry whose load must fail; every case uses entry 0.
    int entry;
    // Damages the temporary catalogue folder after the samples are copied into it.
    void (*prepare)(const test::TempCatalogue&);
};

class MainCatalogueFailure : public LoaderTest, public ::testing::WithParamInterface<FatalCase> {};

TEST_P(MainCatalogueFailure, EndsTheProgram)
{
    test::TempCatalogue folder;
    // All three sample catalogues are copied first, so the one that prepare removes or breaks is
    // the only fault in the folder.
    for (const char* db : {"Qo", "Frq", "JXO"}) folder.CopySample(db);
    GetParam().prepare(folder);
    m.unit.AppPath = folder.path();
    EXPECT_EQ(mnuU_Click(m, prompt, GetParam().entry), LoadResult::Fatal);
    EXPECT_TRUE(prompt.shown.empty()); // the caller shows kDatabaseFailureText and ends
}

// Deletes the catalogue file of the given name from the temporary folder.
void Remove(const test::TempCatalogue& f, const char* db) { std::filesystem::remove(CatalogueFilePath(f.path(), db)); }

INSTANTIATE_TEST_SUITE_P(Catalogues, MainCatalogueFailure, ::testing::Values(
    FatalCase{"QoMissing", 0, [](const test::TempCatalogue& f) { Remove(f, "Qo"); }},
    FatalCase{"QoBroken", 0, [](const test::TempCatalogue& f) { f.WriteBroken("Qo"); }},
    FatalCase{"FrqMissing", 0, [](const test::TempCatalogue& f) { Remove(f, "Frq"); }},
    FatalCase{"RatesMissing", 0, [](const test::TempCatalogue& f) { f.Build("Qo", "DROP TABLE Rates;"); }},
    FatalCase{"EditionMotorsMissing", 0, [](const test::TempCatalogue& f) { f.Build("Qo", "DROP TABLE Engine;"); }},
    FatalCase{"VersionEmpty", 0, [](const test::TempCatalogue& f) { f.Build("Frq", "DELETE FROM ZIZ;"); }}
    // A missing or damaged JXO.db refuses the compact units instead (FamilySwitchTest, SeriesRefusalTest).
), [](const auto& info) { return std::string(info.param.name); });

// A table of the belt drive that the loader opens and reads no row of: the
// message that ends the program names the file and the missing table.
class BeltDriveTableMissing : public LoaderTest, public ::testing::WithParamInterface<const char*> {};

// Each case drops one table of Qo.db, quoted as a name, and expects the failure text to name both
// the file and that table in quotes.
TEST_P(BeltDriveTableMissing, EndsTheProgramNamingIt)
{
    test::TempCatalogue folder;
    for (const char* db : {"Qo", "Frq"}) folder.CopySample(db);
    folder.Build("Qo", "DROP TABLE \"" + std::string(GetParam()) + "\";");
    m.unit.AppPath = folder.path();
    ASSERT_EQ(mnuU_Click(m, prompt, 0), LoadResult::Fatal);
    // Qualified so the name means the function in qo, not the test fixture class of the same name
    // declared in the unnamed namespace.
    const std::string text = qo::MainCatalogueFailure(m);
    EXPECT_NE(text.find("Qo.db"), std::string::npos) << text;
    EXPECT_NE(text.find("\"" + std::string(GetParam()) + "\""), std::string::npos) << text;
}

INSTANTIATE_TEST_SUITE_P(Qo, BeltDriveTableMissing, ::testing::Values("Sheaves", "Belts", "Rates"));

// With two engine tables dropped, the load under the fixture's edition still succeeds, so that
// edition needs neither of them; after switching to edition 4 the same load is fatal, so edition 4
// reads at least one of the dropped tables.
TEST_F(LoaderTest, OtherEditionsMotorTableIsNotNeeded)
{
    test::TempCatalogue folder;
    for (const char* db : {"Qo", "Frq"}) folder.CopySample(db);
    folder.Build("Qo", "DROP TABLE EngineOMB; DROP TABLE EngineSalmik;");
    m.unit.AppPath = folder.path();
    EXPECT_EQ(mnuU_Click(m, prompt, 0), LoadResult::Ok);
    m.view.settings.Combo2 = 4;
    EXPECT_EQ(mnuU_Click(m, prompt, 0), LoadResult::Fatal);
}

} // namespace
} // namespace qo
