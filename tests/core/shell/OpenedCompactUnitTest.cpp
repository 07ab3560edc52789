// A reopened insulated compact unit: its size comes with the variants the
// file names, so the unit is shown with those variants chosen again, or, when
// they are no longer among the variants of its flows, uncalculated and
// named as such.
#include <gtest/gtest.h>

#include "core/run/CompactUnits.h"
#include "core/support/FakeProjectWindows.h"
#include "project/ProjectInfo.h"
#include "project/NameUst.h"
#include "project/ProjectSave.h"
#include "run/RunDriver.h"
#include "run/VariantChoice.h"
#include "shell/ProjectOpen.h"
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

Shown Take(const Model& m)
{
    Shown s{{m.sections.Tables.MSFlexGrid3Row[0], m.sections.Tables.MSFlexGrid3Row[1]}, {}, m.unit.SizeNo, m.unit.ChanSize, {}, {}};
    for (int i = 1; i <= m.sections.NSec; ++i) {
        s.sectionNames.push_back(m.sections.Tables.MSFlexGrid1.At(i, 1));
        s.widths.push_back(m.sections.SecW[static_cast<std::size_t>(i)]);
        s.heights.push_back(m.sections.SecH[static_cast<std::size_t>(i)]);
    }
    return s;
}

class OpenedCompactUnit : public ::testing::Test {
protected:
    void Compose(std::initializer_list<test::Placed> sections) { m = test::CompactUnit(sections); }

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
        return WithExtension(folder.File(name), ".qop");
    }

    // Another unit on the screen, then the file opened.
    void ReopenFromSectional(const std::string& file)
    {
        ASSERT_EQ(mnuU_Click(m, prompt, 0), LoadResult::Ok);
        ClearUnitChanged(m);
        prompt.shown.clear();
        windows.openPath = file;
        mnuOpen_Click(m, prompt, windows);
        ASSERT_EQ(m.unit.UnitType, 8);
    }

    Model m;
    ScriptedPrompt prompt;
    test::TempFolder folder;
    test::FakeProjectWindows windows;
};

TEST_F(OpenedCompactUnit, OneStreamUnitShowsTheVariantItWasSavedWith)
{
    Compose({{3, 0, 0}, {12, 0, 1}, {13, 0, 2}});
    ASSERT_EQ(mnuRun_Click(m, prompt), RunOutcome::Ended);
    ASSERT_GE(Variants(m, 0).Rows(), 5);
    // A variant of another size than the first row's, so that the size shows.
    int row = Variants(m, 0).Rows() - 1;
    Pick(0, row);
    const std::string name = Variants(m, 0).At(row, 0);
    const Shown saved = Take(m);
    ASSERT_EQ(m.view.main.StatusBar1Panel[1], name);
    const std::string file = Save("one");

    ReopenFromSectional(file);
    EXPECT_TRUE(prompt.shown.empty()) << prompt.shown[0].text;
    EXPECT_EQ(Take(m), saved);
    EXPECT_EQ(m.run.CalcOk, 1);
    EXPECT_EQ(m.view.main.StatusBar1Panel[1], kOpened + name);
    EXPECT_FALSE(m.view.main.mnuSaveEnabled);
    EXPECT_FALSE(m.unit.Changed);
}

TEST_F(OpenedCompactUnit, TwoStreamUnitShowsBothVariantsItWasSavedWith)
{
    Compose({{3, 0, 0}, {42, 2, 1}, {12, 0, 2}, {13, 0, 3}, {3, 1, 0}, {13, 1, 2}});
    ASSERT_EQ(mnuRun_Click(m, prompt), RunOutcome::AwaitingSupplyPick);
    ASSERT_GE(Variants(m, 0).Rows(), 3);
    Pick(0, 2);
    ASSERT_GE(Variants(m, 1).Rows(), 2);
    Pick(1, Variants(m, 1).Rows() - 1);
    const std::string name = Variants(m, 0).At(2, 0) + "+" + Variants(m, 1).At(Variants(m, 1).Rows() - 1, 0);
    ASSERT_EQ(m.view.main.StatusBar1Panel[1], name);
    const Shown saved = Take(m);
    const std::string file = Save("two");

    ReopenFromSectional(file);
    EXPECT_TRUE(prompt.shown.empty()) << prompt.shown[0].text;
    EXPECT_EQ(Take(m), saved);
    EXPECT_EQ(m.run.CalcOk, 1);
    EXPECT_EQ(m.unit.SupplyPick, m.unit.ChanSize); // no run waits for a pick
    EXPECT_TRUE(m.view.main.Toolbar1.Enabled);
    EXPECT_EQ(m.view.main.StatusBar1Panel[1], (kOpened + name).substr(0, kOpened.size() + 50));
}

// A unit saved just after it was opened stores its name once, and opens
// again with its variant.
TEST_F(OpenedCompactUnit, SavedAgainAfterOpeningItKeepsItsVariant)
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
TEST_F(OpenedCompactUnit, WithoutItsVariantTheUnitIsShownUncalculated)
{
    Compose({{3, 0, 0}, {12, 0, 1}, {13, 0, 2}});
    const std::string file = Save("never");
    ReopenFromSectional(file);
    EXPECT_TRUE(prompt.shown.empty()) << prompt.shown[0].text;
    EXPECT_EQ(m.run.CalcOk, 0);
    const Shown uncalculated = Take(m);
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
    EXPECT_EQ(Take(m), uncalculated);
    EXPECT_EQ(m.run.CalcOk, 0);
    EXPECT_EQ(m.view.main.StatusBar1Panel[1], status);
    EXPECT_FALSE(m.view.main.mnuSaveEnabled);
    EXPECT_FALSE(m.unit.Changed);
}

} // namespace
} // namespace qo
