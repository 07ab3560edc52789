// A move is an edit exactly when it moves something: a section or element
// moved to another place leaves the unit changed (Save offered, the status
// no longer the open's, the question before the unit is replaced), its run
// gone; a move that has nowhere to go (the only section of a unit of one
// tier, the only element of a line) leaves the unit, its run and its saved
// state as they were. Every route of a move (the menu, the toolbar, the
// keys on either drawing) ends in the same two commands.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "channel/ElementPicker.h"
#include "core/channel/ChannelFixture.h"
#include "core/project/ProjectSteps.h"
#include "core/support/CatalogueAdding.h"
#include "model/RunResults.h"
#include "settings/SettingsFile.h"
#include "unit/OpenedUnitName.h"
#include "unit/SectionEditing.h"
#include "unit/UnsavedChanges.h"

namespace qo {
namespace {

struct MoveCase {
    const char* name;
    int entry; // the unit-family menu entry
    bool filter; // a filter added (a duct line's from the element picker), the unit then saved and opened
    int selected; // the position selected
    bool left;
};

class MovesAsEdits : public test::ProjectSteps, public testing::TestWithParam<MoveCase> {
protected:
    static Model Started(int entry)
    {
        Model m;
        m.unit.AppPath = QO_CATALOGUE_DIR;
        ReadSettingsFile(SettingsFilePath(QO_CATALOGUE_DIR), m.view.settings, {});
        // The round line is the duct line under the settings' round ducts.
        if (entry == 7) m.view.settings.Combo1 = 1;
        // The second rectangular line in an edition that offers it.
        m.view.settings.Combo2 = entry == 6 ? 4 : 0;
        StartProg(m);
        ScriptedPrompt prompt;
        EXPECT_EQ(mnuU_Click(m, prompt, entry), LoadResult::Ok);
        return m;
    }
};

std::vector<int> Codes(const Model& m)
{
    std::vector<int> codes;
    for (int i = 1; i <= m.sections.NSec; ++i) codes.push_back(m.sections.SecType[static_cast<std::size_t>(i)]);
    return codes;
}

// The unit opened from its file, its second position moved: another order,
// and an edit that is not lost unasked.
TEST_P(MovesAsEdits, AMoveAfterOpenMarksTheUnitChanged)
{
    const MoveCase& c = GetParam();
    if (!c.filter) GTEST_SKIP() << "a unit of one section has nothing to move";
    Model m = Started(c.entry);
    if (Traits(m).sectionList) ASSERT_TRUE(test::AddFromCatalogue(m, {{CatalogueTreeId::Lower, test::CatalogueKey(section::kFilterEU3)}}));
    else {
        ScriptedPrompt prompt;
        test::AddPickedKinds(m, prompt, {kFilterKind});
    }
    Save(m, "moved");
    Model opened = OpenedInto(m, "moved");
    ASSERT_FALSE(UnitChanged(opened));
    ASSERT_FALSE(opened.view.main.mnuSaveEnabled.Offered());
    const std::vector<int> before = Codes(opened);
    opened.sections.CurSec = static_cast<std::uint8_t>(c.selected);
    ASSERT_EQ(c.left ? mnuMoveL_Click(opened) : mnuMoveR_Click(opened), EditResult::Done);
    ASSERT_NE(Codes(opened), before) << "the move moved nothing";
    EXPECT_TRUE(UnitChanged(opened));
    EXPECT_TRUE(opened.view.main.mnuSaveEnabled.Offered());
    EXPECT_EQ(UnitNameInStatus(opened.view.main.StatusBar1Panel[1]), opened.view.main.StatusBar1Panel[1]) << "the status still names the opened unit";
    EXPECT_FALSE(ResultsValid(opened));
    ScriptedPrompt prompt;
    prompt.answers = {PromptAnswer::No};
    EXPECT_FALSE(MayReplaceUnit(opened, prompt, UnitReplacement::FamilyMenu));
    EXPECT_EQ(prompt.shown.size(), 1u);
}

// The family's unit of one section or element, calculated: Ctrl+Left and
// Ctrl+Right move nothing, and nothing changes.
TEST_P(MovesAsEdits, AMoveOfTheOnlySectionChangesNothing)
{
    const MoveCase& c = GetParam();
    Model m = Started(c.entry);
    ASSERT_EQ(m.sections.NSec, 1);
    test::RunAsTheUserDoes(m);
    ASSERT_TRUE(ResultsValid(m)) << m.view.main.Label4;
    ClearUnitChanged(m);
    const std::string status = m.view.main.Label4, designation = m.view.main.StatusBar1Panel[1];
    const std::string box = m.view.main.Text9[0].Text;
    m.sections.CurSec = 1;
    EXPECT_EQ(c.left ? mnuMoveL_Click(m) : mnuMoveR_Click(m), EditResult::Done);
    EXPECT_EQ(m.sections.CurSec, 1);
    EXPECT_FALSE(UnitChanged(m));
    EXPECT_TRUE(ResultsValid(m));
    EXPECT_EQ(m.view.main.Label4, status);
    EXPECT_EQ(m.view.main.StatusBar1Panel[1], designation);
    EXPECT_EQ(m.view.main.Text9[0].Text, box);
}

const MoveCase kMoves[] = {
    {"Sectional", 0, true, 2, true},          {"Compact", 8, true, 2, false},
    {"Monoblock", 1, true, 2, true},          {"RectangularLine", 3, true, 2, true},
    {"SecondRectangularLine", 6, true, 2, false}, {"RoundLine", 7, true, 1, false},
    {"CompactAlone", 8, false, 1, true},      {"SectionalAlone", 0, false, 1, false},
};

INSTANTIATE_TEST_SUITE_P(Families, MovesAsEdits, testing::ValuesIn(kMoves),
                         [](const testing::TestParamInfo<MoveCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace qo
