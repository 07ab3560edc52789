// Whatever the user does to a sectional unit — runs that change a section's
// length or the unit size, refused runs, sections added or replaced, moves —
// the sections of every tier stand side by side in their order without
// overlapping, the length shown is theirs, a run keeps the order, and the
// unit saved and opened is the same unit.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "catalogue/NewUnitWizard.h"
#include "core/project/ProjectSteps.h"
#include "core/support/CatalogueAdding.h"
#include "core/walk/UnitInvariants.h"
#include "model/SectionCodes.h"
#include "numbers/Numbers.h"
#include "properties/PropertiesLoad.h"
#include "unit/AirFlowEntry.h"
#include "unit/DrawU2.h"
#include "unit/Drawing.h"
#include "unit/SectionEditing.h"

namespace qo {
namespace {

using test::AddFromCatalogue;

struct HumidifierPageHost : PropertiesHost {
    void FanChart() override {}
    void SelectUnitSize(int) override {}
    void ShowMethodDescription() override {}
    void SectionDrops() override {}
    void NameUst() override {}
};
using test::CatalogueKey;
using Tree = CatalogueTreeId;

// Catalogue sections by code.
constexpr int kTopInletDamper = 6;        // M2
constexpr int kHeaterWaterCooler = 8;     // K1
constexpr int kHeaterFreonCooler = 9;     // K2
constexpr int kSilencerH1 = 15;           // H1
constexpr int kMixingTopInlet = 18;       // M3
constexpr int kFineFilter = 23;           // F7
constexpr int kFilterHeater = 26;         // FN1
constexpr int kFilterF5HeaterCooler = 34; // F5NC1
constexpr int kPlateRecuperator = 43;     // R3
constexpr int kSideMixingSM1 = 53;        // SM1
constexpr int kBypassRecuperator = 55;    // R6

// Code and tier of every position, in list order.
struct Listed {
    int code, tier;
    bool operator==(const Listed&) const = default;
    friend void PrintTo(const Listed& l, std::ostream* os) { *os << l.code << (l.tier == 0 ? "" : l.tier == 1 ? "^" : "^v"); }
};

std::vector<Listed> OrderOf(const Model& m)
{
    std::vector<Listed> order;
    for (int i = 1; i <= m.sections.NSec; ++i) order.push_back({m.sections.SecType[i], m.sections.SecTier[i]});
    return order;
}

struct Extent {
    float x1, x2;
    bool operator==(const Extent&) const = default;
    friend void PrintTo(const Extent& e, std::ostream* os) { *os << e.x1 << ".." << e.x2; }
};

std::vector<Extent> ExtentsOf(const Model& m)
{
    std::vector<Extent> at;
    for (int i = 1; i <= m.sections.NSec; ++i) at.push_back({m.sections.SecX1[i], m.sections.SecX2[i]});
    return at;
}

// The sections of tier t (and those spanning both), left to right.
std::vector<int> TierFromLeft(const Model& m, int t)
{
    std::vector<int> tier;
    for (int i = 1; i <= m.sections.NSec; ++i)
        if (m.sections.SecTier[i] == t || m.sections.SecTier[i] == 2) tier.push_back(i);
    std::stable_sort(tier.begin(), tier.end(), [&m](int a, int b) { return m.sections.SecX1[a] < m.sections.SecX1[b]; });
    return tier;
}

// Every section as long as it is, the sections of each tier side by side
// without overlapping (with the reserve fan's S4 a tier may wait for the
// other before the section spanning both), a one-tier unit in list order,
// and the length shown the unit's from its first section to its last.
void ExpectChained(const Model& m)
{
    const SectionList& s = m.sections;
    float xmin = 0, xmax = 0;
    for (int i = 1; i <= s.NSec; ++i) {
        EXPECT_FLOAT_EQ(s.SecX2[i] - s.SecX1[i], s.SecL[i]) << "position " << i;
        xmin = i == 1 ? s.SecX1[i] : std::min(xmin, s.SecX1[i]);
        xmax = i == 1 ? s.SecX2[i] : std::max(xmax, s.SecX2[i]);
    }
    for (int t = 0; t <= 1; ++t) {
        const std::vector<int> tier = TierFromLeft(m, t);
        float sum = 0;
        for (std::size_t k = 0; k < tier.size(); ++k) {
            sum += s.SecL[tier[k]];
            if (k == 0) continue;
            const int left = tier[k - 1], right = tier[k];
            const bool mayWait = s.PosResFan != 0 && s.SecTier[right] == 2;
            EXPECT_GE(s.SecX1[right], s.SecX2[left] - 0.5f) << "tier " << t << ": position " << right << " overlaps " << left;
            if (!mayWait) {
                EXPECT_NEAR(s.SecX1[right], s.SecX2[left], 0.5f) << "tier " << t << ": a gap before position " << right;
            }
        }
        if (!tier.empty() && s.PosResFan == 0) {
            EXPECT_NEAR(s.SecX2[tier.back()] - s.SecX1[tier.front()], sum, 0.5f) << "tier " << t;
        }
    }
    if (s.TwoTier == 0) {
        std::vector<int> listed, fromLeft;
        for (int i = 1; i <= s.NSec; ++i) listed.push_back(i);
        fromLeft = listed;
        std::stable_sort(fromLeft.begin(), fromLeft.end(), [&s](int a, int b) { return s.SecX1[a] < s.SecX1[b]; });
        EXPECT_EQ(fromLeft, listed) << "the drawing's order is the list's";
    }
    EXPECT_NEAR(Val(m.view.main.Text5.Text), (xmax - xmin) / 1000, 0.0005) << "the length shown";
}

struct RunShown {
    std::vector<std::string> messages;
    std::string status, designation;
    bool operator==(const RunShown&) const = default;
    friend void PrintTo(const RunShown& r, std::ostream* os)
    {
        *os << r.status << " / " << r.designation << " /" << testing::PrintToString(r.messages);
    }
};

RunShown F5(Model& m)
{
    ScriptedPrompt prompt;
    test::RunAsTheUserDoes(m, prompt);
    return {prompt.texts(), m.view.main.Label4, m.view.main.StatusBar1Panel[1]};
}

bool Says(const RunShown& o, const std::string& text)
{
    return std::any_of(o.messages.begin(), o.messages.end(), [&text](const std::string& t) { return t.find(text) != std::string::npos; });
}

bool Succeeded(const RunShown& o) { return o.status == "Расчёт выполнен успешно!"; }

bool Move(Model& m, bool right) { return (right ? mnuMoveR_Click(m) : mnuMoveL_Click(m)) == EditResult::Done; }

// Every move the unit takes, left and right from each position: `look` sees
// each moved copy of the unit, and how many moves were taken is returned.
template <typename Look> int EveryMove(const Model& m, Look look)
{
    int moves = 0;
    for (int selected = 1; selected <= m.sections.NSec; ++selected)
        for (const bool right : {false, true}) {
            SCOPED_TRACE(testing::Message() << "position " << selected << (right ? " right" : " left"));
            Model moved = m;
            moved.sections.CurSec = static_cast<std::uint8_t>(selected);
            if (!Move(moved, right)) continue;
            ++moves;
            look(moved, right);
        }
    return moves;
}

class SectionsInOrder : public ::testing::Test, protected test::ProjectSteps {
protected:
    void SetUp() override
    {
        m.unit.AppPath = QO_CATALOGUE_DIR;
        StartProg(m);
        ASSERT_EQ(mnuU_Click(m, prompt, 0), LoadResult::Ok);
    }

    void Add(Tree tree, int code) { ASSERT_TRUE(AddFromCatalogue(m, {{tree, CatalogueKey(code)}})); }

    // A run keeps the list and leaves the sections chained; so does the
    // run after it, which gives the same outcome at the same places.
    RunShown RunKeepingTheOrder()
    {
        const std::vector<Listed> before = OrderOf(m);
        const RunShown first = F5(m);
        EXPECT_EQ(OrderOf(m), before) << testing::PrintToString(first.messages);
        ExpectChained(m);
        const std::vector<Extent> at = ExtentsOf(m);
        const RunShown again = F5(m);
        EXPECT_EQ(OrderOf(m), before);
        EXPECT_EQ(ExtentsOf(m), at) << "the run after it";
        EXPECT_EQ(again.status, first.status);
        EXPECT_EQ(again.designation, first.designation);
        return first;
    }

    // Save, Open: the same list at the same places, and the same run.
    void ExpectSameUnitReopened(const RunShown& run)
    {
        const std::vector<Listed> order = OrderOf(m);
        const std::vector<Extent> at = ExtentsOf(m);
        Save(m, "unit");
        m = OpenedInto(m, "unit");
        // Opened, the unit is to be calculated: its fan sections are as
        // long as the catalogue has them until the run.
        EXPECT_EQ(OrderOf(m), order) << "opened";
        ExpectChained(m);
        const RunShown again = F5(m);
        EXPECT_EQ(again.status, run.status);
        EXPECT_EQ(again.designation, run.designation);
        EXPECT_EQ(OrderOf(m), order);
        EXPECT_EQ(ExtentsOf(m), at);
    }

    Model m;
    ScriptedPrompt prompt;
};

// The fan section grows with the fan the run chooses (size raised to 20):
// the sections behind it move along, in their order.
TEST_F(SectionsInOrder, ALongerFanSectionMovesTheSectionsBehindIt)
{
    Add(Tree::Lower, section::kFilterEU3);
    Add(Tree::Lower, section::kHeater);
    Add(Tree::Lower, kFilterHeater);
    EnterAirFlow(m, 0, "20000");
    const RunShown run = RunKeepingTheOrder();
    ASSERT_TRUE(Succeeded(run)) << testing::PrintToString(run);
    EXPECT_EQ(m.unit.SizeNo, 20);
    ExpectSameUnitReopened(run);
}


// The wizard's unit of size 12 at 10000 m3/h and 300 Pa, its sections one
// element each: the mixing with top inlet first when asked, then filter,
// heater, water cooler and fan.
void ApplySeparateSections(Model& m, bool mixing)
{
    WizardInputs in;
    in.flow = "10000";
    in.pressure = "300";
    in.sizeIndex = 3;
    in.choices.mixing = mixing;
    in.choices.filter = in.choices.heater = in.choices.cooler = true;
    ScriptedPrompt prompt;
    prompt.answers = {PromptAnswer::No}; // the sections are not combined
    ApplyNewUnit(m, prompt, in);
    DrawU2(m); // as the window shows it
}

TEST_F(SectionsInOrder, TheWizardsUnitHasItsSectionsApart)
{
    ApplySeparateSections(m, true);
    EXPECT_EQ(OrderOf(m), (std::vector<Listed>{{kMixingTopInlet, 0}, {3, 0}, {12, 0}, {10, 0}, {13, 0}}));
    ExpectChained(m);
}

// A two-tier mixing section and an upper fan added to a calculated unit:
// the sections that follow the longer fan section stay behind it.
TEST_F(SectionsInOrder, TwoTierMixingAddedToACalculatedUnit)
{
    ApplySeparateSections(m, true);
    ASSERT_TRUE(Succeeded(F5(m)));
    ASSERT_TRUE(AddFromCatalogue(m, {{Tree::Both, CatalogueKey(section::kTwoTierMixing)}, {Tree::Upper, CatalogueKey(section::kFan)}}));
    ExpectChained(m);
    ExpectSameUnitReopened(RunKeepingTheOrder());
}

// A project whose sections overlap (saved so by an earlier version): opened,
// they are chained, and no run moves them again.
TEST_F(SectionsInOrder, AnOpenedUnitWithOverlappingSectionsIsChainedOnce)
{
    ApplySeparateSections(m, true);
    ASSERT_TRUE(AddFromCatalogue(m, {{Tree::Both, CatalogueKey(section::kTwoTierMixing)}, {Tree::Upper, CatalogueKey(section::kFan)}}));
    for (int i = 1; i <= m.sections.NSec; ++i)
        if (m.sections.SecType[i] == section::kHeater) m.sections.SecX1[i] -= 150; // into the section before it
    Save(m, "overlapping");
    m = OpenedInto(m, "overlapping");
    ExpectChained(m);
    const RunShown run = RunKeepingTheOrder();
    ExpectSameUnitReopened(run);
}

struct OneTierCase {
    const char* name;
    std::vector<int> added; // from the lower tree, one F7 each
    const char* flow;
    int size; // the size the run moves the unit to
    friend void PrintTo(const OneTierCase& c, std::ostream* os) { *os << c.name; }
};

class OneTierRun : public SectionsInOrder, public ::testing::WithParamInterface<OneTierCase> {};

// The default unit with sections added and a flow its size cannot carry:
// the run moves the size and the fan section grows; every section stays
// in its place in the list, also after Save and Open.
TEST_P(OneTierRun, KeepsTheSectionsInTheirOrder)
{
    for (int code : GetParam().added) Add(Tree::Lower, code);
    EnterAirFlow(m, 0, GetParam().flow);
    const RunShown run = RunKeepingTheOrder();
    EXPECT_EQ(m.unit.SizeNo, GetParam().size);
    ExpectSameUnitReopened(run);
}

INSTANTIATE_TEST_SUITE_P(
    Units, OneTierRun,
    ::testing::Values(OneTierCase{"FilterHeaterAndFilterHeater", {section::kFilterEU3, section::kHeater, kFilterHeater}, "20000", 20},
                      OneTierCase{"CombinedCoilsHeaterSideMixing", {kFilterF5HeaterCooler, section::kHeater, kSideMixingSM1}, "20000", 20},
                      OneTierCase{"HumidifierAfterTheHeater", {section::kMixingFilter, section::kWaterCooler, section::kHeater, section::kHumidifier}, "10000", 12}),
    [](const ::testing::TestParamInfo<OneTierCase>& info) { return std::string(info.param.name); });

// Two tiers whose fan sections grow with a size raised twice: with the
// lower tier's sections side by side the upper tier, shorter, does not
// stand out, and the run keeps the order.
TEST_F(SectionsInOrder, TwoTiersRaisedTwiceKeepTheOrder)
{
    Add(Tree::Upper, kSideMixingSM1);
    Add(Tree::Lower, kFineFilter);
    ASSERT_TRUE(AddFromCatalogue(m, {{Tree::Upper, CatalogueKey(kHeaterFreonCooler)}, {Tree::Upper, CatalogueKey(section::kFan)}}));
    Add(Tree::Lower, kHeaterWaterCooler);
    ExpectChained(m);
    const RunShown run = RunKeepingTheOrder();
    EXPECT_FALSE(Says(run, "Верхний ярус выступает")) << testing::PrintToString(run);
    ExpectSameUnitReopened(run);
}

// The two-tier section replaced while both tiers hold sections on either
// side of it: the sections close up to the new one, and runs leave them.
class TwoTierReplaced : public SectionsInOrder, public ::testing::WithParamInterface<int> {};

TEST_P(TwoTierReplaced, TheTiersCloseUpToTheNewSection)
{
    Add(Tree::Both, kPlateRecuperator);
    Add(Tree::Upper, kTopInletDamper);
    ASSERT_TRUE(AddFromCatalogue(m, {{Tree::Lower, CatalogueKey(3)}, {Tree::Upper, CatalogueKey(3)}}));
    ExpectChained(m);
    ASSERT_TRUE(AddFromCatalogue(m, {{Tree::Both, CatalogueKey(GetParam())}, {Tree::Upper, CatalogueKey(section::kFan)}}));
    ExpectChained(m);
    const RunShown run = RunKeepingTheOrder();
    ExpectSameUnitReopened(run);
}

INSTANTIATE_TEST_SUITE_P(Codes, TwoTierReplaced, ::testing::Values(kBypassRecuperator, 44, 46, 54, 56));

// A two-tier mixing section added beside the recuperator that replaced the
// first, and a silencer on the lower tier after them.
TEST_F(SectionsInOrder, TwoTierMixingBesideTheNewRecuperator)
{
    Add(Tree::Both, kPlateRecuperator);
    Add(Tree::Upper, kTopInletDamper);
    ASSERT_TRUE(AddFromCatalogue(m, {{Tree::Lower, CatalogueKey(3)}, {Tree::Upper, CatalogueKey(3)}}));
    ASSERT_TRUE(AddFromCatalogue(m, {{Tree::Both, CatalogueKey(kBypassRecuperator)}, {Tree::Upper, CatalogueKey(section::kFan)}}));
    ASSERT_TRUE(AddFromCatalogue(m, {{Tree::Both, CatalogueKey(section::kTwoTierMixing)}, {Tree::Lower, CatalogueKey(kSilencerH1)}}));
    ExpectChained(m);
    ExpectSameUnitReopened(RunKeepingTheOrder());
}

// The reserve fan: the lower fan moved past S4 leaves the upper fan beside
// S4, not inside it; and so does the upper fan moved after it.
TEST_F(SectionsInOrder, TheReserveFansStayOutsideS4)
{
    Add(Tree::Both, section::kReserveFanDamper);
    ASSERT_EQ(OrderOf(m), (std::vector<Listed>{{46, 2}, {13, 0}, {47, 2}, {13, 1}}));
    ExpectChained(m);
    m.sections.CurSec = 2;
    ASSERT_EQ(mnuMoveR_Click(m), EditResult::Done);
    ExpectChained(m);
    EnterAirFlow(m, 0, "20000"); // fans whose sections grow
    RunKeepingTheOrder();
    // The tables rebuilt (an end element chosen, for one) with the
    // catalogue's lengths.
    Drawing(m);
    ExpectChained(m);
    for (int i = 1; i <= m.sections.NSec; ++i)
        if (m.sections.SecType[i] == section::kFan && m.sections.SecTier[i] == 1) m.sections.CurSec = static_cast<std::uint8_t>(i);
    ASSERT_EQ(mnuMoveR_Click(m), EditResult::Done);
    ExpectChained(m);
}

// S3 and S4 of the reserve fan replace a recuperator, and with them every
// move lays the unit out anew in another order: right after each edit, before any run, each section names its own
// elements (the fans "V1", S3 and S4 their own), by which their areas and
// drops are looked up; so it does after the opposite move, a deletion and an
// addition.
TEST_F(SectionsInOrder, EachSectionNamesItsOwnElementsAfterAnEdit)
{
    Add(Tree::Both, kPlateRecuperator);
    ASSERT_EQ(test::walk::ElementNamesNotTheirSections(m), "");
    Add(Tree::Both, section::kReserveFanDamper); // replaces the recuperator
    EXPECT_EQ(test::walk::ElementNamesNotTheirSections(m), "") << "replaced: " << testing::PrintToString(OrderOf(m));
    Add(Tree::Lower, section::kHeater);
    EXPECT_EQ(test::walk::ElementNamesNotTheirSections(m), "") << "added: " << testing::PrintToString(OrderOf(m));
    const std::vector<Listed> start = OrderOf(m);
    const auto namesFollow = [](Model& moved, bool right) {
        EXPECT_EQ(test::walk::ElementNamesNotTheirSections(moved), "") << testing::PrintToString(OrderOf(moved));
        if (!Move(moved, !right)) return;
        EXPECT_EQ(test::walk::ElementNamesNotTheirSections(moved), "") << testing::PrintToString(OrderOf(moved));
    };
    EXPECT_GT(EveryMove(m, namesFollow), 2);
    ASSERT_EQ(OrderOf(m), start);
    const auto heater = std::find_if(start.begin(), start.end(), [](const Listed& l) { return l.code == section::kHeater; });
    ASSERT_NE(heater, start.end()) << testing::PrintToString(start);
    m.sections.CurSec = static_cast<std::uint8_t>(heater - start.begin() + 1);
    ASSERT_EQ(mnuDel_Click(m, prompt), EditResult::Done);
    EXPECT_EQ(test::walk::ElementNamesNotTheirSections(m), "") << "deleted";
    Add(Tree::Lower, section::kFilterEU3);
    EXPECT_EQ(test::walk::ElementNamesNotTheirSections(m), "") << "added";
}

// The humidifier's page, opened right after a move, offers as heating the
// heater sections before the humidifier (first list) and after it (second
// list), by their places in the unit as the move left it.
TEST_F(SectionsInOrder, TheHumidifiersHeatingListsFollowAMove)
{
    Add(Tree::Both, section::kReserveFanDamper);
    Add(Tree::Lower, section::kHeater);
    Add(Tree::Lower, section::kHumidifier);
    Add(Tree::Lower, section::kHeater);
    const auto listsFollow = [this](Model& moved, bool) {
        std::vector<std::string> before = {"Нет"}, after = {"Нет"};
        int humidifier = 0;
        for (int i = 1; i <= moved.sections.NSec; ++i)
            if (moved.sections.SecType[i] == section::kHumidifier) humidifier = i;
        for (int i = 1; i <= moved.sections.NSec; ++i)
            if (moved.sections.SecType[i] == section::kHeater) (i < humidifier ? before : after).push_back(std::to_string(i));
        moved.sections.CurSec = static_cast<std::uint8_t>(humidifier);
        HumidifierPageHost host;
        Form_Activate(moved, prompt, host);
        EXPECT_EQ(moved.view.props.Combo9.List, before) << testing::PrintToString(OrderOf(moved));
        EXPECT_EQ(moved.view.props.Combo10.List, after);
    };
    EXPECT_GT(EveryMove(m, listsFollow), 2);
}

// The designation in the status bar, right after a move, is that of the
// unit as the move left it: another flow entered, which changes nothing of
// what the unit is made of, leaves it as it is.
TEST_F(SectionsInOrder, TheDesignationShownFollowsAMove)
{
    Add(Tree::Both, section::kReserveFanDamper);
    Add(Tree::Lower, section::kHeater);
    Add(Tree::Lower, section::kFilterEU3);
    const auto designationFollows = [](Model& moved, bool) {
        const std::string shown = moved.view.main.StatusBar1Panel[1];
        EnterAirFlow(moved, 0, "5100");
        EXPECT_EQ(shown, moved.view.main.StatusBar1Panel[1]) << testing::PrintToString(OrderOf(moved));
    };
    EXPECT_GT(EveryMove(m, designationFollows), 2);
}

// Deleting sections: the length shown is that of the sections left.
TEST_F(SectionsInOrder, TheLengthShownFollowsADeletion)
{
    Add(Tree::Upper, section::kFan);
    ExpectChained(m);
    m.sections.CurSec = 1;
    ASSERT_EQ(m.sections.SecTier[1], 0);
    ASSERT_EQ(mnuDel_Click(m, prompt), EditResult::Done);
    ASSERT_EQ(OrderOf(m), (std::vector<Listed>{{13, 1}}));
    ExpectChained(m);
}

// Moves one way and back on the wizard's unit, calculated or not: the
// moved section exchanges places with its neighbour (the first with the
// last), those between keep theirs, and the opposite move restores it all.
struct MoveCase {
    const char* name;
    int selected;
    bool leftFirst;
    std::vector<Listed> moved;
};

void MoveThereAndBack(Model& m, const MoveCase& c)
{
    SCOPED_TRACE(c.name);
    const std::vector<Listed> before = OrderOf(m);
    const std::vector<Extent> at = ExtentsOf(m);
    m.sections.CurSec = static_cast<std::uint8_t>(c.selected);
    ASSERT_EQ(c.leftFirst ? mnuMoveL_Click(m) : mnuMoveR_Click(m), EditResult::Done);
    EXPECT_EQ(OrderOf(m), c.moved);
    ExpectChained(m);
    ASSERT_EQ(c.leftFirst ? mnuMoveR_Click(m) : mnuMoveL_Click(m), EditResult::Done);
    EXPECT_EQ(OrderOf(m), before);
    EXPECT_EQ(ExtentsOf(m), at);
    ExpectChained(m);
}

TEST_F(SectionsInOrder, AMoveAndTheOppositeMoveRestoreTheUnit)
{
    ApplySeparateSections(m, false);
    const std::vector<MoveCase> cases = {
        {"the fan right", 4, false, {{13, 0}, {12, 0}, {10, 0}, {3, 0}}},
        {"the first left", 1, true, {{13, 0}, {12, 0}, {10, 0}, {3, 0}}},
        {"the heater right", 2, false, {{3, 0}, {10, 0}, {12, 0}, {13, 0}}},
    };
    for (const bool calculated : {false, true}) {
        SCOPED_TRACE(calculated ? "calculated" : "not calculated");
        if (calculated) {
            ASSERT_TRUE(Succeeded(F5(m)));
        }
        const std::string designation = m.view.main.StatusBar1Panel[1];
        for (const MoveCase& c : cases) MoveThereAndBack(m, c);
        if (calculated) {
            EXPECT_EQ(F5(m).designation, designation);
        }
    }
}

TEST_F(SectionsInOrder, MovesAroundALongFanSectionRestoreTheUnit)
{
    for (const int fan : {1, 2}) {
        SCOPED_TRACE(fan);
        ASSERT_EQ(mnuU_Click(m, prompt, 0), LoadResult::Ok);
        Add(Tree::Lower, fan);
        Add(Tree::Lower, section::kFilterEU3);
        Add(Tree::Lower, section::kHeater);
        ASSERT_EQ(OrderOf(m), (std::vector<Listed>{{fan, 0}, {3, 0}, {12, 0}}));
        MoveThereAndBack(m, {"the first left", 1, true, {{12, 0}, {3, 0}, {fan, 0}}});
        MoveThereAndBack(m, {"the last right", 3, false, {{12, 0}, {3, 0}, {fan, 0}}});
    }
}

} // namespace
} // namespace qo
