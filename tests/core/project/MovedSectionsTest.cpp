// What a move leaves of a sectional unit, as the user sees it: the moved
// section stays selected, also when it jumps past a section spanning both
// tiers; a move and the opposite move give the designation back; an opened
// unit, uncalculated, shows its fan sections as every uncalculated unit
// does; and a run stopped for the upper tier's overhang says which section
// overhangs, at the length the check measured.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/project/ProjectSteps.h"
#include "core/support/CatalogueAdding.h"
#include "inputs/MainInputs.h"
#include "model/SectionCodes.h"
#include "numbers/Numbers.h"
#include "unit/AirFlowEntry.h"
#include "unit/SectionEditing.h"

namespace qo {
namespace {

using Tree = CatalogueTreeId;

constexpr int kBagFilterF4 = 4, kPanelFilterF3 = 3, kHeaterN1 = 12, kSilencerH1 = 15, kLongEmptyP2 = 60;
constexpr int kRotaryR4 = 44, kReserveFanS3 = 46, kCarbonFilterF8 = 58, kF5HeaterCoolerF5NC1 = 34, kSideMixingSM1 = 53;

class MovedSections : public ::testing::Test, protected test::ProjectSteps {
protected:
    void SetUp() override
    {
        m.unit.AppPath = QO_CATALOGUE_DIR;
        StartProg(m);
        ASSERT_EQ(mnuU_Click(m, prompt, 0), LoadResult::Ok);
    }

    // F7 with the nodes marked, then "Да".
    void Add(std::initializer_list<std::pair<Tree, std::string>> nodes) { ASSERT_TRUE(test::AddFromCatalogue(m, nodes)); }
    static std::pair<Tree, std::string> Node(Tree tree, int code) { return {tree, test::CatalogueKey(code)}; }

    int Selected() const { return m.sections.SecType[m.sections.CurSec]; }

    // The position of the section of code `code` on tier `tier`.
    int At(int code, int tier = 0) const
    {
        for (int i = 1; i <= m.sections.NSec; ++i)
            if (m.sections.SecType[i] == code && m.sections.SecTier[i] == tier) return i;
        ADD_FAILURE() << "no section " << code << " on tier " << tier;
        return 1;
    }

    // The sections of the lower tier (and those spanning both), left to right, by code.
    std::vector<int> LowerTier() const
    {
        std::vector<int> tier;
        for (int i = 1; i <= m.sections.NSec; ++i)
            if (m.sections.SecTier[i] != 1) tier.push_back(i);
        std::stable_sort(tier.begin(), tier.end(), [this](int a, int b) { return m.sections.SecX1[a] < m.sections.SecX1[b]; });
        for (int& i : tier) i = m.sections.SecType[i];
        return tier;
    }

    std::string Designation() const { return m.view.main.StatusBar1Panel[1]; }
    std::string LengthShown() const { return m.view.main.Text5.Text; }

    // The two-tier unit with the rotary regenerator R4: lower F4, N1, H1,
    // P2, upper F4 and its fan, added in one go as the catalogue window
    // adds them.
    void TwoTierWithRegenerator()
    {
        Add({Node(Tree::Lower, kBagFilterF4), Node(Tree::Lower, kHeaterN1), Node(Tree::Lower, kSilencerH1), Node(Tree::Lower, kLongEmptyP2),
             Node(Tree::Both, kRotaryR4), Node(Tree::Upper, kBagFilterF4), Node(Tree::Upper, section::kFan)});
    }

    Model m;
    ScriptedPrompt prompt;
};

// The section left of R4 moved right jumps past it, and stays selected: the
// move left takes the same section back past R4.
TEST_F(MovedSections, ASectionJumpingPastTheRegeneratorStaysSelected)
{
    TwoTierWithRegenerator();
    const std::vector<int> before = LowerTier();
    const auto r4 = std::find(before.begin(), before.end(), kRotaryR4);
    ASSERT_TRUE(r4 != before.end() && r4 != before.begin()) << testing::PrintToString(before);
    const int code = *(r4 - 1);
    m.sections.CurSec = static_cast<std::uint8_t>(At(code));
    ASSERT_EQ(mnuMoveR_Click(m), EditResult::Done);
    EXPECT_EQ(Selected(), code) << "the moved section stays selected";
    EXPECT_GT(m.sections.SecX1[At(code)], m.sections.SecX1[At(kRotaryR4, 2)]) << testing::PrintToString(LowerTier());
    ASSERT_EQ(mnuMoveL_Click(m), EditResult::Done) << "the opposite move is the moved section's";
    EXPECT_EQ(Selected(), code);
    EXPECT_LT(m.sections.SecX1[At(code)], m.sections.SecX1[At(kRotaryR4, 2)]) << testing::PrintToString(LowerTier());
}

// A move past R4 passes R4 alone, from either side, and the opposite move
// gives the unit back: the lower tier's order and the designation.
TEST_F(MovedSections, AMovePastTheRegeneratorPassesItAloneAndTheOppositeMoveGivesTheUnitBack)
{
    Add({Node(Tree::Lower, kBagFilterF4), Node(Tree::Lower, kHeaterN1)});
    Add({Node(Tree::Both, kRotaryR4), Node(Tree::Upper, kBagFilterF4), Node(Tree::Upper, section::kFan)});
    Add({Node(Tree::Lower, kLongEmptyP2), Node(Tree::Lower, kSilencerH1)});
    const std::vector<int> before = LowerTier();
    const std::string designation = Designation();
    const auto r4 = std::find(before.begin(), before.end(), kRotaryR4);
    ASSERT_TRUE(r4 != before.end() && r4 != before.begin() && r4 + 1 != before.end()) << testing::PrintToString(before);
    struct Move {
        int code;
        EditResult (*there)(Model&), (*back)(Model&);
    };
    for (const Move move : {Move{*(r4 - 1), mnuMoveR_Click, mnuMoveL_Click}, Move{*(r4 + 1), mnuMoveL_Click, mnuMoveR_Click}}) {
        SCOPED_TRACE(move.code);
        std::vector<int> passed = before;
        const auto at = std::find(passed.begin(), passed.end(), move.code);
        std::iter_swap(at, std::find(passed.begin(), passed.end(), kRotaryR4));
        m.sections.CurSec = static_cast<std::uint8_t>(At(move.code));
        ASSERT_EQ(move.there(m), EditResult::Done);
        EXPECT_EQ(LowerTier(), passed);
        EXPECT_EQ(Selected(), move.code);
        ASSERT_EQ(move.back(m), EditResult::Done);
        EXPECT_EQ(LowerTier(), before);
        EXPECT_EQ(Selected(), move.code);
        EXPECT_EQ(Designation(), designation);
    }
}

// At 22,000 m3/h on both tiers the run raises the size and chooses fans
// whose sections it lengthens; the upper tier then overhangs. The stop
// gives the sections their catalogue length back, so the message names the
// fan sections at the length the check measured.
TEST_F(MovedSections, TheOverhangMessageNamesTheFanSectionsItMeasured)
{
    TwoTierWithRegenerator();
    EnterAirFlow(m, 0, "22000");
    EnterAirFlow(m, 1, "22000");
    EnterFreePressure(m, 0, "500");
    EnterFreePressure(m, 1, "300");
    ScriptedPrompt run;
    test::RunAsTheUserDoes(m, run);
    const std::vector<std::string> said = run.texts();
    const auto overhang = std::find_if(said.begin(), said.end(), [](const std::string& t) {
        return t.starts_with("Верхний ярус выступает за габариты более чем на 100мм. Расчёт остановлен!");
    });
    ASSERT_NE(overhang, said.end()) << testing::PrintToString(said);
    EXPECT_FALSE(m.run.CalcOk());
    int named = 0;
    for (int i = 1; i <= m.sections.NSec; ++i) {
        if (m.sections.SecType[i] != section::kFan) continue;
        EXPECT_FLOAT_EQ(m.sections.SecL[i], 1100) << "the drawing shows the catalogue length";
        const std::string line = "Секция " + std::to_string(i) + " (V1) с подобранным вентилятором: длина ";
        if (const auto at = overhang->find(line); at != std::string::npos) {
            ++named;
            EXPECT_GT(Val(overhang->substr(at + line.size())), 1100) << *overhang;
        }
    }
    EXPECT_GE(named, 1) << *overhang;
}

TEST_F(MovedSections, AMoveAndTheOppositeMoveGiveTheDesignationBack)
{
    Add({Node(Tree::Lower, kCarbonFilterF8)});
    Add({Node(Tree::Lower, kF5HeaterCoolerF5NC1)});
    Add({Node(Tree::Lower, kPanelFilterF3), Node(Tree::Upper, kPanelFilterF3)});
    Add({Node(Tree::Both, kReserveFanS3), Node(Tree::Upper, section::kFan)});
    // The lower fan moved right until it stands behind S3.
    for (int moves = 0; moves < m.sections.NSec; ++moves) {
        const int fan = At(section::kFan), s3 = At(kReserveFanS3, 2);
        if (m.sections.SecX1[fan] > m.sections.SecX1[s3]) break;
        m.sections.CurSec = static_cast<std::uint8_t>(fan);
        ASSERT_EQ(mnuMoveR_Click(m), EditResult::Done);
    }
    for (const int position : {3, 4}) {
        m.sections.CurSec = static_cast<std::uint8_t>(position);
        ASSERT_EQ(mnuDel_Click(m, prompt), EditResult::Done);
    }
    const std::string designation = Designation();
    ASSERT_FALSE(designation.empty());
    m.sections.CurSec = 2;
    ASSERT_EQ(mnuMoveL_Click(m), EditResult::Done);
    ASSERT_EQ(mnuMoveR_Click(m), EditResult::Done);
    EXPECT_EQ(Designation(), designation);
    EXPECT_EQ(Designation().find('+'), std::string::npos) << "one air stream";
}

TEST_F(MovedSections, AnOpenedUnitShowsItsFanSectionAsAnyUncalculatedUnit)
{
    Add({Node(Tree::Lower, kSideMixingSM1)});
    Add({Node(Tree::Lower, kF5HeaterCoolerF5NC1)});
    const std::string catalogueLength = LengthShown();
    test::RunAsTheUserDoes(m);
    ASSERT_TRUE(m.run.CalcOk()) << Designation();
    ASSERT_NE(LengthShown(), catalogueLength) << "the run lengthens the fan section";
    Save(m, "mixing");
    m = OpenedInto(m, "mixing");
    ASSERT_FALSE(m.run.CalcOk());
    EXPECT_EQ(LengthShown(), catalogueLength);
    // A move and the move back change nothing more.
    m.sections.CurSec = 3;
    ASSERT_EQ(mnuMoveR_Click(m), EditResult::Done);
    ASSERT_EQ(mnuMoveL_Click(m), EditResult::Done);
    EXPECT_EQ(LengthShown(), catalogueLength);
}

} // namespace
} // namespace qo
