// The program folder, and the catalogue with it, removed while the program
// runs: the next run is refused naming the file, and nothing of the
// catalogue nor of the run before stays on view, neither in the boxes nor in
// the section and end-element tables. A file removed that the section rows
// do not come from leaves the rows of the unit on view.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>

#include "core/run/CompactUnits.h"
#include "core/run/SampleUnits.h"
#include "core/shell/LoaderFixture.h"
#include "core/support/TempFolder.h"
#include "run/RunDriver.h"
#include "shell/FamilySwitch.h"

namespace qo {
namespace {

// A unit as it is composed in a program started in a folder of its own, and
// what is removed from under it.
struct VanishingCase {
    const char* name;
    int family;
    const char* file;          // the catalogue file the refused run names
    bool twoTiers = false;
    bool folderRemoved = true; // else only `file`, which the section rows do not come from
    friend void PrintTo(const VanishingCase& c, std::ostream* os) { *os << c.name; }
};

const VanishingCase kVanishingCases[] = {
    {"sectional, one tier", 0, "Qo.db"},
    {"sectional, two tiers", 0, "Qo.db", true},
    {"compact", 8, "JXO.db"},
    {"sectional, the frequency catalogue alone removed", 0, "Frq.db", false, false},
};

class VanishedFolderRun : public test::LoaderTest, public ::testing::WithParamInterface<VanishingCase> {
protected:
    void SetUp() override
    {
        LoaderTest::SetUp();
        program_ = std::make_unique<test::TempFolder>();
        for (const auto& entry : std::filesystem::directory_iterator(QO_CATALOGUE_DIR))
            if (entry.path().extension() == ".db")
                std::filesystem::copy_file(entry.path(), program_->File(entry.path().filename().string()));
        m.unit.AppPath = program_->path();
        StartProg(m);
        const VanishingCase& c = GetParam();
        ASSERT_EQ(mnuU_Click(m, prompt, c.family), LoadResult::Ok);
        if (c.family == 8) {
            test::ComposeCompact(m, {{3, 0, 0}, {10, 0, 1}, {12, 0, 2}, {13, 0, 3}});
            return;
        }
        test::ApplyWizardUnit(m, prompt, "10000", "300");
        if (c.twoTiers) test::AddExhaustTier(m, "10000", "300");
        m.view.props.Combo2.ListIndex = 0;
    }

    std::unique_ptr<test::TempFolder> program_;
};

TEST_P(VanishedFolderRun, LeavesNothingOfTheCatalogueOrTheRunBeforeOnView)
{
    prompt = ScriptedPrompt();
    ASSERT_EQ(mnuRun_Click(m, prompt), RunOutcome::Ended);
    ASSERT_TRUE(ResultsValid(m));
    const GridContents& sections = m.sections.Tables.MSFlexGrid1;
    ASSERT_EQ(sections.Rows(), m.sections.NSec + 1);
    ASSERT_NE(sections.At(1, 6), ""); // the first section's mass
    ASSERT_NE(m.view.main.Text11.Text, "");

    const VanishingCase& c = GetParam();
    const std::string folder = program_->path();
    if (c.folderRemoved) {
        program_.reset(); // the folder goes with every file in it
        ASSERT_FALSE(std::filesystem::exists(folder));
    } else {
        ASSERT_TRUE(std::filesystem::remove(program_->File(c.file)));
    }
    prompt = ScriptedPrompt();
    EXPECT_EQ(mnuRun_Click(m, prompt), RunOutcome::Stopped);
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_NE(prompt.shown[0].text.find(c.file), std::string::npos) << prompt.shown[0].text;
    EXPECT_EQ(m.run.CalcOk(), 0);
    // No length, mass or velocity; with the section catalogue gone, no row
    // of either table and no designation either. The rows of a catalogue
    // still there show the unit the window calculates.
    EXPECT_EQ(m.view.main.Text5.Text, "");
    EXPECT_EQ(m.view.main.Text11.Text, "");
    for (const auto* velocities : {&m.view.main.Text1, &m.view.main.Text6})
        for (const TextBoxState& box : *velocities) EXPECT_EQ(box.Text, "");
    if (!c.folderRemoved) {
        EXPECT_EQ(m.sections.Tables.MSFlexGrid1.Rows(), m.sections.NSec + 1);
        return;
    }
    EXPECT_EQ(m.sections.Tables.MSFlexGrid1.Rows(), 1);
    EXPECT_EQ(m.sections.Tables.MSFlexGrid2.Rows(), 1);
    EXPECT_EQ(m.view.main.StatusBar1Panel[1], "");
}

INSTANTIATE_TEST_SUITE_P(Units, VanishedFolderRun, ::testing::ValuesIn(kVanishingCases),
                         [](const ::testing::TestParamInfo<VanishingCase>& info) { return "case" + std::to_string(info.index); });

} // namespace
} // namespace qo
