// The section rows of the main catalogue damaged, or a page of the file
// spoilt, before the program starts or between two runs: the section and
// end-element tables show no row of the file, the length and mass boxes and
// the designation are empty and the unit is not drawn; the run (F5) names
// the file, the table, and for the rows the row and the field. The file put
// back, the unit is shown and runs again.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/run/CompactUnits.h"
#include "core/run/SampleUnits.h"
#include "core/shell/LoaderFixture.h"
#include "core/support/CatalogueCopy.h"
#include "drawing/PaintUnit.h"
#include "platform/RecordingCanvas.h"
#include "run/RunDriver.h"
#include "shell/FamilySwitch.h"
#include "unit/DamagedSections.h"

namespace qo {
namespace {

struct SectionDamage {
    const char* what;
    const char* sql;            // run on the file, or
    const char* spoiltPage = nullptr; // the table whose first page ends in 64 bytes of 0xFF
    const char* place = nullptr;      // the row and field the run names, when the case fixes them
    friend void PrintTo(const SectionDamage& d, std::ostream* os) { *os << d.what; }
};

constexpr SectionDamage kDamages[] = {
    {"a width beyond any unit", "UPDATE \"Секции\" SET f4 = 1e300;"},
    {"a negative mass", "UPDATE \"Секции\" SET f7 = -1;"},
    {"an emptied designation", "UPDATE \"Секции\" SET f2 = '';"},
    {"a height next to nothing", "UPDATE \"Секции\" SET f5 = 1e-300;"},
    {"a length that is a text", "UPDATE \"Секции\" SET f6 = 'abc';"},
    {"the fan section's mass beyond any unit", "UPDATE \"Секции\" SET f7 = 1e300 WHERE f2 = 'V1';"},
    {"the upper tier's mass beyond any unit", "UPDATE \"Секции\" SET f14 = 1e300 WHERE f2 = 'V1';"},
    // The section rows read as before: only the file's verdict tells.
    {"a spoilt page of the drop table", nullptr, "SectionAD"},
    // The heater of size 12 no longer found by its designation: every section
    // of that size holding the heater would be calculated without it.
    {"a heater's designation that its sections do not find", "UPDATE \"Секции\" SET f2 = 'N1 ' WHERE f0 = 92;", nullptr,
     "\"Секции\", строка 92, поле f2!"},
    // The same heater moved to a size no other row holds: the row is named,
    // not the rows its sections no longer find.
    {"a heater moved to a size of its own", "UPDATE \"Секции\" SET f1 = 13 WHERE f0 = 92;", nullptr,
     "\"Секции\", строка 92, поле f1!"},
    // An element row (of mass 0) given a section's group.
    {"an element row's group changed", "UPDATE \"Секции\" SET f11 = 5 WHERE f0 = 456;", nullptr,
     "\"Секции\", строка 456, поле f11!"},
};

bool UnitPainted(const Model& m)
{
    RecordingCanvas canvas;
    return PaintUnit(m, canvas);
}

// Nothing read of the section rows is on view.
void ExpectNothingOfTheRowsShown(const Model& m)
{
    EXPECT_EQ(m.sections.Tables.MSFlexGrid1.Rows(), 1);
    EXPECT_EQ(m.sections.Tables.MSFlexGrid2.Rows(), 1);
    EXPECT_EQ(m.view.main.Text5.Text, "");
    EXPECT_EQ(m.view.main.Text11.Text, "");
    EXPECT_EQ(m.view.main.StatusBar1Panel[1], "");
    for (const auto* velocities : {&m.view.main.Text1, &m.view.main.Text6})
        for (const TextBoxState& box : *velocities) EXPECT_EQ(box.Text, "");
    EXPECT_FALSE(UnitPainted(m));
}

class DamagedSectionRows : public test::LoaderTest, public ::testing::WithParamInterface<SectionDamage> {
protected:
    void SetUp() override
    {
        LoaderTest::SetUp();
        m.unit.AppPath = copy_.path();
        StartProg(m);
    }

    void Damage()
    {
        const SectionDamage& d = GetParam();
        if (d.sql) {
            ASSERT_EQ(copy_.Damage("Qo.db", d.sql), "");
            return;
        }
        for (const test::FileTable& t : test::TablesOf(copy_.File("Qo.db")))
            if (t.name == d.spoiltPage) {
                const std::size_t page = copy_.PageSize("Qo.db");
                copy_.Overwrite("Qo.db", static_cast<std::size_t>(t.rootPage) * page - 64, std::string(64, '\xff'));
                return;
            }
        FAIL() << "no table " << d.spoiltPage;
    }
    void PutBack() { copy_.Restore("Qo.db"); }

    // The run stops with one message naming the file, the table, and for
    // the rows a row and a field.
    void ExpectTheRunNamesTheRow()
    {
        prompt = ScriptedPrompt();
        EXPECT_EQ(mnuRun_Click(m, prompt), RunOutcome::Stopped);
        ASSERT_EQ(prompt.shown.size(), 1u);
        const std::string& text = prompt.shown[0].text;
        EXPECT_NE(text.find("Qo.db"), std::string::npos) << text;
        if (GetParam().spoiltPage) {
            EXPECT_NE(text.find("\"" + std::string(GetParam().spoiltPage) + "\""), std::string::npos) << text;
        } else {
            EXPECT_NE(text.find("\"Секции\", строка "), std::string::npos) << text;
            EXPECT_NE(text.find(", поле f"), std::string::npos) << text;
            if (GetParam().place) {
                EXPECT_NE(text.find(GetParam().place), std::string::npos) << text;
            }
        }
        EXPECT_EQ(m.run.CalcOk(), 0);
    }

    test::CatalogueCopy copy_{QO_CATALOGUE_DIR};
};

// A page the family's load cannot read ends the program, naming the file
// and the table, before any unit is shown.
TEST_P(DamagedSectionRows, AtStartUpShowNothing)
{
    ASSERT_NO_FATAL_FAILURE(Damage());
    if (GetParam().spoiltPage) {
        EXPECT_EQ(mnuU_Click(m, prompt, 0), LoadResult::Fatal);
        const std::string text = MainCatalogueFailure(m);
        EXPECT_NE(text.find("Qo.db"), std::string::npos) << text;
        EXPECT_NE(text.find("\"" + std::string(GetParam().spoiltPage) + "\""), std::string::npos) << text;
        return;
    }
    ASSERT_EQ(mnuU_Click(m, prompt, 0), LoadResult::Ok);
    ASSERT_GT(m.sections.NSec, 0);
    ExpectNothingOfTheRowsShown(m);
    ExpectTheRunNamesTheRow();
    ExpectNothingOfTheRowsShown(m);
}

// One tier and two: the unit ran, the file is damaged, the next run is
// refused and leaves nothing of the file (nor the masses of the run before)
// on view; the file put back, the unit runs and is shown again.
TEST_P(DamagedSectionRows, BetweenTwoRunsShowNothingAfterTheRefusal)
{
    for (const bool twoTiers : {false, true}) {
        SCOPED_TRACE(twoTiers ? "two tiers" : "one tier");
        m = Model();
        LoaderTest::SetUp();
        m.unit.AppPath = copy_.path();
        StartProg(m);
        ASSERT_EQ(mnuU_Click(m, prompt, 0), LoadResult::Ok);
        test::ApplyWizardUnit(m, prompt, "10000", "300");
        if (twoTiers) test::AddExhaustTier(m, "10000", "300");
        m.view.props.Combo2.ListIndex = 0;
        prompt = ScriptedPrompt();
        ASSERT_EQ(mnuRun_Click(m, prompt), RunOutcome::Ended);
        ASSERT_TRUE(ResultsValid(m));
        ASSERT_GT(m.sections.Tables.MSFlexGrid1.Rows(), 1);
        ASSERT_NE(m.view.main.Text11.Text, "");
        ASSERT_TRUE(UnitPainted(m));

        ASSERT_NO_FATAL_FAILURE(Damage());
        ExpectTheRunNamesTheRow();
        ExpectNothingOfTheRowsShown(m);

        // The file put back, what is shown keeps to the tables as they were
        // built until they are built again.
        PutBack();
        EXPECT_TRUE(SectionCatalogueDamaged(m));
        EXPECT_FALSE(UnitPainted(m));
        prompt = ScriptedPrompt();
        EXPECT_EQ(mnuRun_Click(m, prompt), RunOutcome::Ended);
        EXPECT_TRUE(ResultsValid(m));
        EXPECT_EQ(m.sections.Tables.MSFlexGrid1.Rows(), m.sections.NSec + 1);
        EXPECT_NE(m.view.main.Text11.Text, "");
        EXPECT_TRUE(UnitPainted(m));
    }
}

// The program started on a copy of the catalogue with the compact unit of a
// damper, a heater, a cooler and a fan section.
class DamagedCompactSectionRows : public test::LoaderTest {
protected:
    void SetUp() override
    {
        LoaderTest::SetUp();
        m.unit.AppPath = copy_.path();
        StartProg(m);
        ASSERT_EQ(mnuU_Click(m, prompt, 8), LoadResult::Ok);
        test::ComposeCompact(m, {{3, 0, 0}, {10, 0, 1}, {12, 0, 2}, {13, 0, 3}});
    }

    // Every section row's mass beyond any unit.
    void Damage() { ASSERT_EQ(copy_.Damage("JXO.db", "UPDATE \"Секции\" SET f7 = 1e300;"), ""); }

    test::CatalogueCopy copy_{QO_CATALOGUE_DIR};
};

// The compact catalogue's section rows damaged after a run: the refused run
// leaves nothing of them on view either.
TEST_F(DamagedCompactSectionRows, AfterARefusedRunAreNotShown)
{
    ASSERT_EQ(mnuRun_Click(m, prompt), RunOutcome::Ended);
    ASSERT_TRUE(ResultsValid(m));
    ASSERT_TRUE(UnitPainted(m));
    ASSERT_GT(m.sections.Tables.MSFlexGrid1.Rows(), 1);

    ASSERT_NO_FATAL_FAILURE(Damage());
    prompt = ScriptedPrompt();
    EXPECT_EQ(mnuRun_Click(m, prompt), RunOutcome::Stopped);
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_NE(prompt.shown[0].text.find("JXO.db"), std::string::npos) << prompt.shown[0].text;
    EXPECT_NE(prompt.shown[0].text.find("\"Секции\", строка 1, поле f7"), std::string::npos) << prompt.shown[0].text;
    ExpectNothingOfTheRowsShown(m);
}

// The compact catalogue found damaged by a refused run: a family chosen
// next whose files are whole does not count as damaged, and its unit is
// named, measured and drawn.
TEST_F(DamagedCompactSectionRows, CountForNoFamilyChosenNext)
{
    ASSERT_NO_FATAL_FAILURE(Damage());
    ASSERT_EQ(mnuRun_Click(m, prompt), RunOutcome::Stopped);
    ASSERT_TRUE(SectionCatalogueDamaged(m));

    prompt = ScriptedPrompt();
    ASSERT_EQ(mnuU_Click(m, prompt, 1), LoadResult::Ok);
    ASSERT_GT(m.sections.NSec, 0);
    EXPECT_FALSE(SectionCatalogueDamaged(m)) << "the monoblock";

    ASSERT_EQ(mnuU_Click(m, prompt, 0), LoadResult::Ok);
    test::ApplyWizardUnit(m, prompt, "10000", "300");
    EXPECT_FALSE(SectionCatalogueDamaged(m)) << "the sectional unit";
    EXPECT_GT(m.sections.Tables.MSFlexGrid1.Rows(), 1);
    EXPECT_NE(m.view.main.Text11.Text, "");
    EXPECT_NE(m.view.main.StatusBar1Panel[1], "");
    EXPECT_TRUE(UnitPainted(m));
}

INSTANTIATE_TEST_SUITE_P(MainCatalogue, DamagedSectionRows, ::testing::ValuesIn(kDamages),
                         [](const ::testing::TestParamInfo<SectionDamage>& info) { return "case" + std::to_string(info.index); });

} // namespace
} // namespace qo
