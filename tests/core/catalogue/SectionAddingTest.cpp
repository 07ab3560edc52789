/*
 * Tests SecPosX and AddMarkedSections on units written straight into Model::sections, with
 * sections marked in the catalogue trees. SetUp gives each tree a root node. Unit fills positions
 * from 1 and sets PosRec. MarkIn adds nodes under group nodes and marks every section node. Add
 * runs the adding with a host that does nothing. The trees keep their nodes between calls, so the
 * looping tests reset m and s and call SetUp again before each case.
 */
#include <gtest/gtest.h>

#include <vector>

#include "catalogue/CatalogueMessages.h"
#include "catalogue/SectionAdding.h"
#include "model/Settings.h"
#include "treatment/ElementDefaults.h"
#include "treatment/ElementNumbering.h"
#include "channel/StartingUnit.h"
#include "unit/SectionEditing.h"

namespace qo {
namespace {

// A section for Unit: its code and tier, the x-span it occupies, and the value written to
// SecShift.
struct AddedSec {
    int code, tier;
    float x1, x2;
    int shift = 0;
};

// A node to mark: group gives the parent key "b<group>" and the node's tag, code gives the key
// "a<code>", and text is the caption that the replacement messages quote.
struct Mark {
    int group, code;
    std::string text;
};

struct AddingFixture : ::testing::Test {
    Model m;
    SectionCatalogue s;
    ScriptedPrompt prompt;
    // Both host callbacks do nothing, so adding runs without a window.
    struct : CatalogueHost {
        void languageSwitch() override {}
        void formResize() override {}
    } host;

    void SetUp() override
    {
        // Node 1 of each tree is this root, so MarkIn adds group nodes under index 1 and starts
        // marking at index 2.
        for (auto& t : s.trees.tree) t.Add(0, "QO", "root");
    }
    void Unit(const std::vector<AddedSec>& secs, int twoTier = 0)
    {
        m.sections.NSec = static_cast<std::uint8_t>(secs.size());
        for (std::size_t k = 0; k < secs.size(); ++k) {
            m.sections.SecType[k + 1] = static_cast<std::uint8_t>(secs[k].code);
            m.sections.SecTier[k + 1] = static_cast<std::uint8_t>(secs[k].tier);
            // The side follows the tier: tier-1 sections get side 1, all others side 0.
            m.sections.SecSide[k + 1] = static_cast<std::uint8_t>(secs[k].tier == 1 ? 1 : 0);
            m.sections.SecX1[k + 1] = secs[k].x1;
            m.sections.SecX2[k + 1] = secs[k].x2;
            m.sections.SecShift[k + 1] = static_cast<std::uint8_t>(secs[k].shift);
        }
        m.sections.TwoTier = static_cast<std::uint8_t>(twoTier);
        // PosRec ends as the last position holding code 42, 43 or 46; with none of them it keeps
        // its value.
        for (int i = 1; i <= m.sections.NSec; ++i) {
            const int c = m.sections.SecType[i];
            if (c == 42 || c == 43 || c == 46) m.sections.PosRec = static_cast<std::uint8_t>(i);
        }
    }
    // Adds marked section nodes to a tree, each under its group node.
    void MarkIn(CatalogueTreeId id, const std::vector<Mark>& marks)
    {
        CatalogueTree& t = s.trees[id];
        for (const Mark& mk : marks) {
            const std::string groupKey = "b" + std::to_string(mk.group);
            int g = t.Find(groupKey);
            // A group node is made once and reused by later marks of the same group.
            if (g == 0) g = t.Add(1, groupKey, "group");
            const int n = t.Add(g, "a" + std::to_string(mk.code), mk.text);
            t.Node(n).tag = std::to_string(mk.group);
        }
        // Marks are reset first, then every section node in the tree is marked, so a second MarkIn
        // on one tree marks the earlier nodes too.
        t.ResetMarks();
        for (int k = 2; k <= t.Count(); ++k)
            if (t.IsSectionNode(k)) t.SetMark(k, true);
    }
    void Add() { AddMarkedSections(m, prompt, s, host); }
    std::vector<int> Codes() const
    {
        std::vector<int> c;
        for (int i = 1; i <= m.sections.NSec; ++i) c.push_back(m.sections.SecType[i]);
        return c;
    }
};

TEST(SecPosX, PlacesTheLastPositionBehindItsTier)
{
    Model m;
    m.sections.NSec = 4;
    m.sections.SecTier = {0, 0, 0, 1, 0};
    // Position 4 is placed behind the rounded end of tier t's sections: ends 1200 and 2400 on tier
    // 0 give X1 2400, and the end 900 on tier 1 gives 900.
    m.sections.SecX2[1] = 1200.5f; // rounds half to even: 1200
    m.sections.SecX2[2] = 2400.4f;
    m.sections.SecX2[3] = 900;
    SecPosX(m, 0);
    EXPECT_FLOAT_EQ(m.sections.SecX1[4], 2400);
    EXPECT_FLOAT_EQ(m.sections.SecX2[4], 3900);
    EXPECT_EQ(m.sections.SecShift[4], 0);
    SecPosX(m, 1);
    EXPECT_FLOAT_EQ(m.sections.SecX1[4], 900);
    // With t = 2 the position becomes PosRec, starts at 2400, behind the longer tier, and is
    // marked shifted.
    SecPosX(m, 2);
    EXPECT_EQ(m.sections.PosRec, 4);
    EXPECT_FLOAT_EQ(m.sections.SecX1[4], 2400);
    EXPECT_EQ(m.sections.SecShift[4], 1);
}

TEST_F(AddingFixture, AppendsMarkedSectionsOnTheirTier)
{
    // Codes 12 and 15 are appended on the lower tier: 12 starts where the fan ends, at 2000, and
    // 15 follows at 3500. No message is shown and LayoutOk is cleared.
    Unit({{3, 0, 0, 800}, {13, 0, 800, 2000}});
    m.sections.TierFirst = {1, 0}; // as the last layout left them
    m.sections.TierLast = {2, 0};
    m.sections.EndOpt[0][0] = 1;
    MarkIn(CatalogueTreeId::Lower, {{5, 12, "N1 Нагреватель"}, {7, 15, "H1 Шумоглушитель"}});
    Add();
    EXPECT_EQ(Codes(), (std::vector<int>{3, 13, 12, 15}));
    EXPECT_EQ(m.sections.SecTier[3], 0);
    EXPECT_FLOAT_EQ(m.sections.SecX1[3], 2000);
    EXPECT_FLOAT_EQ(m.sections.SecX1[4], 3500);
    EXPECT_TRUE(prompt.shown.empty());
    EXPECT_EQ(m.sections.EndOpt[0][0], 1); // the filter at the start keeps its damper
    EXPECT_EQ(m.sections.LayoutOk, 0);
    EXPECT_EQ(m.sections.NElm, 4);
}

TEST_F(AddingFixture, FanSectionIsReplacedInPlace)
{
    // Marking fan code 14 on a unit that holds fan 13 replaces position 2 in place rather than
    // appending, and the message quotes the marked node's text.
    Unit({{3, 0, 0, 800}, {13, 0, 800, 2000}, {15, 0, 2000, 3000}});
    m.sections.TierFirst = {1, 0}; // as the last layout left them
    m.sections.TierLast = {3, 0};
    m.sections.EndOpt[2][0] = 1;
    m.sections.EndOpt[3][0] = 1;
    m.sections.ElmUser[2][1] = 1;
    MarkIn(CatalogueTreeId::Lower, {{6, 14, "V2 Вентилятор"}});
    Add();
    EXPECT_EQ(Codes(), (std::vector<int>{3, 14, 15}));
    ASSERT_EQ(prompt.texts().size(), 1u);
    EXPECT_EQ(prompt.texts()[0], "Вентиляторная секция заменена на (V2 Вентилятор)!");
    EXPECT_EQ(prompt.shown[0].icon, PromptIcon::Exclamation);
    EXPECT_EQ(m.sections.SecFrom, 255);
    EXPECT_EQ(m.sections.EndOpt[2][0], 0); // the silencer at the end takes no damper
    EXPECT_EQ(m.sections.EndOpt[3][0], 1); // but keeps its flexible insert
    // The replacement is a new section: its slots start from the design
    // values, as on the upper tier (the values of the section it replaced
    // are not its own).
    EXPECT_EQ(m.sections.ElmUser[2][1], 0);
    // The last position keeps its place: a replacement places nothing.
    EXPECT_FLOAT_EQ(m.sections.SecX1[3], 2000);
    EXPECT_FLOAT_EQ(m.sections.SecX2[3], 3000);
}

TEST_F(AddingFixture, FanReplacedMessageInEnglish)
{
    // With LangEng set, the same replacement is reported in English.
    m.unit.LangEng = 1;
    Unit({{13, 0, 0, 1200}});
    MarkIn(CatalogueTreeId::Lower, {{1, 1, "A1 Filter heater fan"}});
    Add();
    EXPECT_EQ(prompt.texts(), std::vector<std::string>{"Fan section was changed to (A1 Filter heater fan)!"});
}

TEST_F(AddingFixture, TwoTierUnitWithOneFanAppendsTheFan)
{
    // The upper tier holds only a filter ending at 800, so a fan marked in the upper tree is
    // appended on tier 1 at 800, with no message.
    Unit({{3, 0, 0, 800}, {13, 0, 800, 2000}, {3, 1, 0, 800}}, 1);
    MarkIn(CatalogueTreeId::Upper, {{6, 13, "V1 Вентилятор"}});
    Add();
    EXPECT_EQ(Codes(), (std::vector<int>{3, 13, 3, 13}));
    EXPECT_EQ(m.sections.SecTier[4], 1);
    EXPECT_FLOAT_EQ(m.sections.SecX1[4], 800);
    EXPECT_TRUE(prompt.shown.empty());
}

TEST_F(AddingFixture, UpperFanReplacementClearsTheUsersEdits)
{
    // Replacing the upper fan clears only the replaced position's ElmUser slots; the lower fan's
    // edit at position 1 stays.
    Unit({{13, 0, 0, 1200}, {13, 1, 0, 1200}}, 1);
    m.sections.ElmUser[2] = {0, 1, 1, 1};
    m.sections.ElmUser[1] = {0, 1, 0, 0};
    MarkIn(CatalogueTreeId::Upper, {{6, 14, "V2 Вентилятор"}});
    Add();
    EXPECT_EQ(Codes(), (std::vector<int>{13, 14}));
    EXPECT_EQ(m.sections.ElmUser[2][1] + m.sections.ElmUser[2][2] + m.sections.ElmUser[2][3], 0);
    EXPECT_EQ(m.sections.ElmUser[1][1], 1);
    EXPECT_EQ(prompt.texts().size(), 1u);
}

// Sections added after "Удалить все секции" start from the design values:
// the edit marks the deleted sections left on their positions go.
TEST_F(AddingFixture, AddedSectionsStartWithoutTheDeletedSectionsEdits)
{
    Unit({{3, 0, 0, 800}, {23, 0, 800, 2000}, {13, 0, 2000, 3200}});
    for (int i = 1; i <= 3; ++i) m.sections.ElmUser[i] = {0, 1, 1, 1};
    // What the deleted sections' elements were edited to.
    for (int e = 1; e <= 6; ++e) {
        m.elements.ElmT1[e] = -28;
        m.elements.ElmT2[e] = 25;
        m.elements.ElmRH1[e] = 55;
    }
    // Delete-all, answered Yes, leaves a single fan of code 13, so the two added sections take
    // positions 2 and 3, where edit marks had been set.
    prompt.answers = {PromptAnswer::Yes};
    mnuDelAll_Click(m, prompt);
    MarkIn(CatalogueTreeId::Lower, {{5, 12, "N1 Нагреватель"}, {5, 10, "C1 Охладитель"}});
    Add();
    ASSERT_EQ(Codes(), (std::vector<int>{13, 12, 10}));
    for (int i = 2; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j) EXPECT_EQ(m.sections.ElmUser[i][j], 0) << "position " << i << " slot " << j;
    // ElmtDefaults then gives the new cooler the settings' values instead of the stale -28, 25 and
    // 55.
    ElmtDefaults(m, prompt);
    const Settings settings(m.view.settings);
    const std::uint8_t cooler = m.sections.ElmNo[3][1];
    EXPECT_FLOAT_EQ(m.elements.ElmT1[cooler], settings.CoolerAirIn().value);
    EXPECT_FLOAT_EQ(m.elements.ElmT2[cooler], settings.CoolerAirOut().value);
    EXPECT_EQ(m.elements.ElmRH1[cooler], settings.CoolerInletHumidity().value);
}

TEST_F(AddingFixture, AReplacedTwoTierSectionStartsWithoutTheReplacedOnesEdits)
{
    // Code 43, marked in the Both tree, replaces the code 42 section at position 2, and that
    // position's edit marks are cleared with it.
    Unit({{3, 0, 0, 800}, {42, 2, 800, 2000}, {13, 0, 2000, 3200}, {13, 1, 2000, 3200}}, 1);
    m.sections.ElmUser[2] = {0, 1, 1, 1};
    MarkIn(CatalogueTreeId::Both, {{8, 43, "R2 Рекуператор"}});
    Add();
    EXPECT_EQ(m.sections.SecType[2], 43);
    EXPECT_EQ(m.sections.ElmUser[2][1] + m.sections.ElmUser[2][2] + m.sections.ElmUser[2][3], 0);
}

TEST_F(AddingFixture, SectionLimitStopsTheTreeAndIsReportedOnce)
{
    std::vector<AddedSec> secs;
    // Sixteen sections of code 12 and a fan leave room for one more. Only the first marked lower
    // section, code 10, is added, making 18, and the limit message appears once, even though the
    // upper tree still holds a mark.
    for (int i = 0; i < 17; ++i) secs.push_back({i == 16 ? 13 : 12, 0, 0, 0});
    Unit(secs);
    MarkIn(CatalogueTreeId::Lower, {{5, 10, "C1"}, {7, 15, "H1"}, {12, 24, "E1"}});
    MarkIn(CatalogueTreeId::Upper, {{5, 12, "N1"}});
    Add();
    EXPECT_EQ(m.sections.NSec, 18);
    EXPECT_EQ(m.sections.SecType[18], 10);
    EXPECT_EQ(prompt.texts(), std::vector<std::string>{kSectionLimit});
}

TEST_F(AddingFixture, MixingAcrossBothTiersBesideARecuperatorAtTheEnd)
{
    Unit({{13, 0, 0, 1200}, {13, 1, 0, 1200}, {42, 2, 1200, 2700}}, 1);
    // TierLast {3, 3} makes the code 42 section the last of both tiers; mixing code 45 is appended
    // on tier 2 at that section's end, 2700.
    m.sections.TierLast = {3, 3};
    MarkIn(CatalogueTreeId::Both, {{16, 45, "S2 Смешение"}});
    Add();
    EXPECT_EQ(Codes(), (std::vector<int>{13, 13, 42, 45}));
    EXPECT_EQ(m.sections.SecTier[4], 2);
    EXPECT_FLOAT_EQ(m.sections.SecX1[4], 2700);
}

TEST_F(AddingFixture, TwoTierSectionIsReplacedAndShiftedSectionsMove)
{
    // The code 43 section is replaced in its position, and the shifted silencer behind it is
    // expected to move from 2700 to 3700.
    Unit({{13, 0, 0, 1200}, {13, 1, 0, 1200}, {43, 2, 1200, 2700}, {15, 0, 2700, 3700, 1}}, 1);
    MarkIn(CatalogueTreeId::Both, {{16, 45, "S2 Смешение"}});
    m.unit.LangEng = 1;
    Add();
    EXPECT_EQ(Codes(), (std::vector<int>{13, 13, 45, 15}));
    EXPECT_FLOAT_EQ(m.sections.SecX1[4], 3700);
    EXPECT_EQ(prompt.texts(), std::vector<std::string>{"Секция рекуперации (регенерации) заменена на (S2 Смешение)!"});
}

TEST_F(AddingFixture, ReserveFanWithDamperRebuildsTheUnit)
{
    Unit({{3, 0, 0, 800}, {12, 0, 800, 1400}, {13, 0, 1400, 2600}, {15, 0, 2600, 3600}, {10, 0, 3600, 4200}});
    // The reserve fan marked in the Both tree asks one Yes/No question. The prompt's default Yes
    // rebuilds the five-section unit into 46, 13, 13, 47 on tiers 2, 0, 1, 2, and the upper heater
    // is not added.
    MarkIn(CatalogueTreeId::Both, {{17, 47, "S4 Резерв"}});
    MarkIn(CatalogueTreeId::Upper, {{5, 12, "N1"}});
    Add();
    EXPECT_EQ(Codes(), (std::vector<int>{46, 13, 13, 47}));
    EXPECT_EQ((std::vector<int>{m.sections.SecTier[1], m.sections.SecTier[2], m.sections.SecTier[3], m.sections.SecTier[4]}), (std::vector<int>{2, 0, 1, 2}));
    EXPECT_FLOAT_EQ(m.sections.SecX1[2], 1500);
    EXPECT_FLOAT_EQ(m.sections.SecX1[4], 4500);
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].text, kS4Question);
    EXPECT_EQ(prompt.shown[0].buttons, PromptButtons::YesNo);
}

TEST_F(AddingFixture, ReserveFanRebuildLeavesTheSelectionInsideTheShorterUnit)
{
    struct Case {
        int cur, after;
    };
    std::vector<AddedSec> eight;
    for (int i = 0; i < 8; ++i) eight.push_back({i == 3 ? 13 : 3, 0, 1000.0f * i, 1000.0f * (i + 1)});
    // The rebuild leaves four positions: a selection at 7, 8 or 0 becomes 1, while 3 stays 3.
    for (const Case& c : {Case{7, 1}, Case{8, 1}, Case{0, 1}, Case{3, 3}}) {
        SCOPED_TRACE(c.cur);
        m = Model{};
        s = SectionCatalogue{};
        SetUp();
        Unit(eight);
        m.sections.CurSec = static_cast<std::uint8_t>(c.cur);
        MarkIn(CatalogueTreeId::Both, {{17, 47, "S4 Резерв"}});
        Add();
        ASSERT_EQ(Codes(), (std::vector<int>{46, 13, 13, 47}));
        EXPECT_EQ(m.sections.CurSec, c.after);
    }
}

TEST_F(AddingFixture, ReserveFanQuestionAnsweredNoGoesOnWithTheUpperTier)
{
    Unit({{13, 0, 0, 1200}});
    // Answering No keeps the unit and skips the reserve fan; the upper heater is then appended on
    // tier 1.
    prompt.answers = {PromptAnswer::No};
    MarkIn(CatalogueTreeId::Both, {{17, 47, "S4 Резерв"}});
    MarkIn(CatalogueTreeId::Upper, {{5, 12, "N1"}});
    Add();
    EXPECT_EQ(Codes(), (std::vector<int>{13, 12}));
    EXPECT_EQ(m.sections.SecTier[2], 1);
}

// A section added in another's place (the reserve fan's rebuild, a fan
// section replaced by one of more element slots) renumbers the elements
// behind it. The elements of a section without an air treatment of its own
// hold no air states then, none of the element that had their number
// before; a heater kept keeps its own values under its new number.
struct ElementsAfterAdding {
    const char* name;
    std::vector<AddedSec> unit;
    CatalogueTreeId tree;
    Mark mark;
    std::vector<int> codes; // after the adding
};

TEST_F(AddingFixture, ElementsKeepTheValuesOfTheirOwnSections)
{
    // Two ways adding puts sections in other sections' places: the reserve-fan rebuild, and fan 13
    // replaced by code 29, whose node text names a silencer and a fan.
    const ElementsAfterAdding cases[] = {
        {"reserve fan rebuild", {{3, 0, 0, 800}, {12, 0, 800, 1400}, {13, 0, 1400, 2600}}, CatalogueTreeId::Both, {17, 47, "S4 Резерв"}, {46, 13, 13, 47}},
        {"fan replaced by silencer and fan", {{13, 0, 0, 1200}, {12, 0, 1200, 1800}}, CatalogueTreeId::Lower, {6, 29, "HV1 Шумоглушитель и вентилятор"}, {29, 12}},
    };
    for (const ElementsAfterAdding& c : cases) {
        SCOPED_TRACE(c.name);
        m = Model{};
        s = SectionCatalogue{};
        prompt = ScriptedPrompt{};
        SetUp();
        Unit(c.unit);
        // ElmtNamCalc numbers the elements first, so the heater already has a slot-1 element
        // number before the adding renumbers it.
        ElmtNamCalc(m);
        int heater = 0;
        for (int i = 1; i <= m.sections.NSec; ++i)
            if (m.sections.SecType[i] == 12) heater = i;
        // The heater's values, as the user edited them.
        const std::uint8_t before = m.sections.ElmNo[heater][1];
        m.elements.ElmT1[before] = -25;
        m.elements.ElmT2[before] = 16;
        m.sections.ElmUser[heater][1] = 1;
        MarkIn(c.tree, {c.mark});
        Add();
        ASSERT_EQ(Codes(), c.codes);
        // Whatever number a heater's element holds after the adding, it must carry the edited -25
        // and 16; every other element must hold 0.
        for (int i = 1; i <= m.sections.NSec; ++i)
            for (int j = 1; j <= m.sections.SecNElm[i]; ++j) {
                const std::uint8_t e = m.sections.ElmNo[i][j];
                SCOPED_TRACE("position " + std::to_string(i) + " slot " + std::to_string(j));
                if (m.sections.SecType[i] == 12) {
                    EXPECT_FLOAT_EQ(m.elements.ElmT1[e], -25);
                    EXPECT_FLOAT_EQ(m.elements.ElmT2[e], 16);
                } else {
                    EXPECT_FLOAT_EQ(m.elements.ElmT1[e], 0);
                    EXPECT_FLOAT_EQ(m.elements.ElmT2[e], 0);
                }
            }
    }
}

} // namespace
} // namespace qo
