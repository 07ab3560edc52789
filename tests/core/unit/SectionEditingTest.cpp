/*
 * Exercises the section-editing commands on units built by Prepare: delete, delete all, exchange
 * through ElPSave, and move left or right. Prepare tags element e with ElmT1 = 10e and first
 * option e, so a test can follow which parameters travel with which section after renumbering. A
 * command returns Done, Refused after a critical prompt, or Beep with nothing shown.
 * ScriptedPrompt records each prompt and supplies the answers. Refusal tests copy the whole Model
 * before the command and compare its arrays afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/support/SectionCodesOf.h"
#include "core/unit/UnitFixture.h"
#include "treatment/ElementNumbering.h"
#include "unit/ElementComposition.h"
#include "unit/Exchange.h"
#include "unit/Layout.h"
#include "channel/StartingUnit.h"
#include "unit/SectionEditing.h"
#include "unit/PositionRoles.h"

namespace qo {
namespace {

using test::Codes;
using test::Compose;
using test::Placed;

// A laid-out unit whose elements are numbered and carry distinct parameters
// (element e: air in 10 e, first option e).
void Prepare(Model& m, const std::vector<Placed>& list)
{
    Compose(m, list);
    ReLayout(m);
    ElmtNamCalc(m);
    ElmtChart(m);
    // Element numbers run from 1 to NElm across the sections in list order. For example, codes 1,
    // 8, 12 and 13 give elements 1-3, 4-5, 6 and 7.
    for (int e = 1; e <= m.sections.NElm; ++e) {
        m.elements.ElmT1[e] = 10.0f * static_cast<float>(e);
        m.elements.ElmOpt[e][1] = static_cast<std::uint8_t>(e);
    }
}

// mnuDel_Click must refuse to delete the only fan, or a fan 13 or S3 while S4 is present, each
// with a message in the unit's language. Deleting the one remaining section beeps without a
// message.
TEST(Delete, RefusalsLeaveTheUnitAsItWas)
{
    struct Case {
        const char* name;
        std::vector<Placed> list;
        int cur;
        int lang;
        std::string message; // "" for the refusal without a message
    };
    const std::vector<Case> cases = {
        {"only fan", {{3, 0}, {13, 0}}, 2, 0,
         "Вентиляторную секцию удалять нельзя!\rДля её замены (на другой тип) используйте функцию добавить."},
        {"only fan, English", {{3, 0}, {1, 0}}, 2, 1, "You can not delete fan!\rUse ADD for change type fan section!"},
        {"fan 13 beside S4", {{46, 2, 0}, {13, 0, 1100}, {13, 1, 1100}, {47, 2, 2200}}, 2, 0,
         "Вентиляторную секцию удалять нельзя при наличии секции S4! "},
        {"S3 beside S4", {{46, 2, 0}, {13, 0, 1100}, {13, 1, 1100}, {47, 2, 2200}}, 1, 1,
         "This unit have S4 section. You can not delete S3! "},
        {"the only section", {{3, 0}}, 1, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Model m;
        Prepare(m, c.list);
        m.unit.LangEng = static_cast<std::uint8_t>(c.lang);
        m.sections.CurSec = static_cast<std::uint8_t>(c.cur);
        const Model before = m;
        ScriptedPrompt prompt;
        // An empty expected message means Beep with no prompt. Otherwise the result is Refused,
        // with exactly that text and a critical icon.
        EXPECT_EQ(mnuDel_Click(m, prompt), c.message.empty() ? EditResult::Beep : EditResult::Refused);
        if (c.message.empty()) {
            EXPECT_TRUE(prompt.shown.empty());
        } else {
            ASSERT_EQ(prompt.texts(), std::vector<std::string>{c.message});
            EXPECT_EQ(prompt.shown[0].icon, PromptIcon::Critical);
        }
        EXPECT_EQ(m.sections.NSec, before.sections.NSec);
        EXPECT_EQ(m.sections.SecType, before.sections.SecType);
        EXPECT_EQ(m.sections.SecTier, before.sections.SecTier);
        EXPECT_EQ(m.sections.SecX1, before.sections.SecX1);
        EXPECT_EQ(m.sections.ElmNo, before.sections.ElmNo);
        EXPECT_EQ(m.elements.ElmT1, before.elements.ElmT1);
        EXPECT_EQ(m.sections.CurSec, before.sections.CurSec);
    }
}

// A fan may be deleted when another fan remains (13 beside 14) or when it is the only section on
// the upper tier.
TEST(Delete, FanSectionsThatMayGo)
{
    struct Case {
        const char* name;
        std::vector<Placed> list;
        int cur;
        std::vector<int> left;
    };
    for (const Case& c : {Case{"one of two fans", {{13, 0}, {3, 0}, {14, 0}}, 1, {3, 14}},
                          Case{"the only fan on the upper tier", {{3, 0}, {13, 1}}, 2, {3}}}) {
        SCOPED_TRACE(c.name);
        Model m;
        Prepare(m, c.list);
        m.sections.CurSec = static_cast<std::uint8_t>(c.cur);
        ScriptedPrompt prompt;
        EXPECT_EQ(mnuDel_Click(m, prompt), EditResult::Done);
        EXPECT_TRUE(prompt.shown.empty());
        EXPECT_EQ(Codes(m), c.left);
    }
}

// Deleting code 8 at position 2 removes elements 4-5. The heater's element 6 becomes 4 (ElmT1 60),
// and the fan's element 7 becomes 5 (ElmT1 70, option 7). ElmUser moves from row 3 to row 2, the
// selection stays at 2, and CalcOk drops to 0.
TEST(Delete, ElementsFollowTheirSectionsAndKeepTheirNumbersInOrder)
{
    Model m;
    Prepare(m, {{1, 0}, {8, 0}, {12, 0}, {13, 0}}); // elements 1-3, 4-5, 6, 7
    m.sections.ElmUser[3][1] = 1;
    m.sections.CurSec = 2;
    ScriptedPrompt prompt;
    ASSERT_EQ(mnuDel_Click(m, prompt), EditResult::Done);
    EXPECT_EQ(Codes(m), (std::vector<int>{1, 12, 13}));
    EXPECT_EQ(m.sections.CurSec, 2);
    EXPECT_EQ(m.sections.ElmNo[1][3], 3);
    EXPECT_EQ(m.sections.ElmNo[2][1], 4);
    EXPECT_EQ(m.sections.ElmNo[3][1], 5);
    EXPECT_FLOAT_EQ(m.elements.ElmT1[4], 60) << "the heater's parameters moved with it";
    EXPECT_FLOAT_EQ(m.elements.ElmT1[5], 70);
    EXPECT_EQ(m.elements.ElmOpt[5][1], 7);
    EXPECT_EQ(m.sections.ElmUser[2][1], 1);
    EXPECT_EQ(m.sections.ElmUser[3][1], 0);
    EXPECT_EQ(m.run.CalcOk(), 0);
}

// Deleting the upper fan at the last position moves the selection to the new last section 3,
// clears the tier left at position 4 and drops TwoTier, since no upper section remains.
TEST(Delete, TheLastPositionMovesNothing)
{
    Model m;
    Prepare(m, {{3, 0}, {12, 0}, {13, 0}, {13, 1}});
    m.sections.CurSec = 4;
    ScriptedPrompt prompt;
    ASSERT_EQ(mnuDel_Click(m, prompt), EditResult::Done);
    EXPECT_EQ(Codes(m), (std::vector<int>{3, 12, 13}));
    EXPECT_EQ(m.sections.CurSec, 3);
    EXPECT_EQ(m.sections.SecTier[4], 0);
    EXPECT_EQ(m.sections.TwoTier, 0);
}

// Deleting position 1 checks the left-end options again against the section that becomes first.
TEST(Delete, KeepsTheEndElementsTheNewFirstSectionTakes)
{
    Model m;
    Prepare(m, {{3, 0}, {12, 0}, {13, 0}});
    m.sections.EndOpt[0][0] = 1; // damper at the left end
    m.sections.EndOpt[1][0] = 1; // flexible insert at the left end
    m.sections.CurSec = 1;
    ScriptedPrompt prompt;
    ASSERT_EQ(mnuDel_Click(m, prompt), EditResult::Done);
    // The heater, now first, takes no damper but an insert.
    EXPECT_EQ(m.sections.EndOpt[0][0], 0);
    EXPECT_EQ(m.sections.EndOpt[1][0], 1);
}

// With no scripted answer given, the deletion goes ahead. The unit shrinks to one fan 13 on the
// lower tier at position 1, with change flags, end options, tiers and TwoTier reset and element
// numbering restarted at 1.
TEST(DeleteAll, AsksAndLeavesOneFanSection)
{
    Model m;
    Prepare(m, {{3, 0}, {44, 2}, {13, 0}, {13, 1}});
    m.sections.EndOpt[2][1] = 1;
    m.sections.SecChg[1] = 1;
    ScriptedPrompt prompt;
    mnuDelAll_Click(m, prompt);
    ASSERT_EQ(prompt.texts(), std::vector<std::string>{"Удалить все секции?"});
    EXPECT_EQ(prompt.shown[0].buttons, PromptButtons::YesNo);
    EXPECT_EQ(Codes(m), std::vector<int>{13});
    EXPECT_EQ(m.sections.SecTier[1], 0);
    EXPECT_EQ(m.sections.SecTier[2], 0);
    EXPECT_EQ(m.sections.SecChg[1], 0);
    EXPECT_EQ(m.sections.EndOpt[2][1], 0);
    EXPECT_EQ(m.sections.CurSec, 1);
    EXPECT_EQ(m.sections.ElmNo[1][1], 1);
    EXPECT_EQ(m.sections.TwoTier, 0);
}

// The answer No keeps both sections. With FormFill set, the command shows no prompt and deletes at
// once.
TEST(DeleteAll, NoKeepsTheUnitAndFillingAsksNothing)
{
    Model m;
    Prepare(m, {{3, 0}, {13, 0}});
    ScriptedPrompt prompt;
    prompt.answers = {PromptAnswer::No};
    m.unit.LangEng = 1;
    mnuDelAll_Click(m, prompt);
    EXPECT_EQ(prompt.texts(), std::vector<std::string>{"Delete All sections?"});
    EXPECT_EQ(Codes(m), (std::vector<int>{3, 13}));

    ScriptedPrompt silent;
    m.run.FormFill = 1;
    mnuDelAll_Click(m, silent);
    EXPECT_TRUE(silent.shown.empty());
    EXPECT_EQ(Codes(m), std::vector<int>{13});
}

// A rectangular duct line of three sections is cut to a single section of code 5.
TEST(DeleteAll, ChannelLinesKeepOneFan)
{
    Model m;
    SetFamily(m, UnitFamily::RectangularLine);
    m.sections.NSec = 3;
    ScriptedPrompt prompt;
    mnuDelAll_Click(m, prompt);
    EXPECT_EQ(m.sections.NSec, 1);
    EXPECT_EQ(m.sections.SecType[1], 5);
}

// Exchanging position 1 (code 1, elements 1-3) with position 3 (code 8, elements 5-6) gives 8, 12,
// 1. Code 8's elements become 1-2 (ElmT1 50, 60), code 12's becomes 3 (40) and code 1's become 4-6
// (10 to 30). ElmUser moves from row 1 to row 3, CoilQ is zeroed, and position 4 is left empty.
TEST(Exchange, ElementsTravelWithTheirSectionsAndCoilResultsAreCleared)
{
    Model m;
    Prepare(m, {{1, 0}, {12, 0}, {8, 0}}); // elements 1-3, 4, 5-6
    m.sections.ElmUser[1][2] = 1;
    m.elements.CoilQ[2] = 12.5f;
    m.sections.SecFrom = 1;
    m.sections.CurSec = 3;
    ElPSave(m);
    EXPECT_EQ(Codes(m), (std::vector<int>{8, 12, 1}));
    EXPECT_FLOAT_EQ(m.elements.ElmT1[1], 50);
    EXPECT_FLOAT_EQ(m.elements.ElmT1[2], 60);
    EXPECT_FLOAT_EQ(m.elements.ElmT1[3], 40);
    EXPECT_FLOAT_EQ(m.elements.ElmT1[4], 10);
    EXPECT_FLOAT_EQ(m.elements.ElmT1[6], 30);
    EXPECT_EQ(m.elements.ElmOpt[6][1], 3);
    EXPECT_EQ(m.sections.ElmUser[3][2], 1);
    EXPECT_EQ(m.sections.ElmUser[1][2], 0);
    EXPECT_FLOAT_EQ(m.elements.CoilQ[2], 0);
    EXPECT_EQ(m.sections.SecType[4], 0) << "scratch position";
    EXPECT_EQ(m.sections.SecTier[4], 0);
}

// The humidifier's automatic-process box is kept by position: it goes with
// the humidifier when sections move or one before it is deleted, and a unit
// left without a humidifier has it clear.
TEST(Editing, TheHumidifiersBoxGoesWithTheHumidifier)
{
    Model m;
    Prepare(m, {{3, 0}, {12, 0}, {62, 0}, {13, 0}});
    chkRecup(m);
    ASSERT_EQ(m.sections.PosHum, 3);
    m.elements.ElmOpt[3][0] = 1;
    m.view.props.Check4 = 1;
    // Exchanging the humidifier at 3 with the filter at 1 carries its option [0] to element 1 and
    // clears it at 3.
    m.sections.SecFrom = 3;
    m.sections.CurSec = 1;
    ElPSave(m);
    chkRecup(m);
    ASSERT_EQ(m.sections.PosHum, 1);
    EXPECT_EQ(m.elements.ElmOpt[1][0], 1);
    EXPECT_EQ(m.elements.ElmOpt[3][0], 0);

    // Exchanging positions 1 and 2 gives 12, 62, 3, 13. Deleting position 1 then brings the
    // humidifier to 1 with its box still set.
    m.sections.SecFrom = 1;
    m.sections.CurSec = 2;
    ElPSave(m);
    ASSERT_EQ(Codes(m), (std::vector<int>{12, 62, 3, 13}));
    m.sections.CurSec = 1;
    ScriptedPrompt prompt;
    ASSERT_EQ(mnuDel_Click(m, prompt), EditResult::Done);
    ASSERT_EQ(m.sections.PosHum, 1);
    EXPECT_EQ(m.elements.ElmOpt[1][0], 1);
    EXPECT_EQ(m.view.props.Check4, 1);

    // Deleting the humidifier itself leaves PosHum at 0 and clears Check4.
    ASSERT_EQ(mnuDel_Click(m, prompt), EditResult::Done);
    EXPECT_EQ(m.sections.PosHum, 0);
    EXPECT_EQ(m.view.props.Check4, 0);
}

// The compact unit is not laid out, yet ElPSave still moves elements by number. Code 12's element
// becomes 1 (ElmT1 40), and code 1's three elements become 2-4 (10, 20, 30).
TEST(Exchange, CompactUnitsCarryTheirElementsByNumberToo)
{
    Model m;
    SetFamily(m, UnitFamily::Compact);
    m.sections.NSec = 2;
    m.sections.SecType[1] = 1; // three elements
    m.sections.SecType[2] = 12;
    ElmtNamCalc(m);
    for (int e = 1; e <= 4; ++e) m.elements.ElmT1[e] = 10.0f * static_cast<float>(e);
    m.sections.SecFrom = 1;
    m.sections.CurSec = 2;
    ElPSave(m);
    EXPECT_EQ(Codes(m), (std::vector<int>{12, 1}));
    EXPECT_FLOAT_EQ(m.elements.ElmT1[1], 40);
    EXPECT_FLOAT_EQ(m.elements.ElmT1[2], 10);
    EXPECT_FLOAT_EQ(m.elements.ElmT1[4], 30);
}

// Exchanging a section with itself keeps the order and ElmT1 but zeroes coil results such as
// CoilGw.
TEST(Exchange, WithItselfOnlyRenumbersAndClearsCoilResults)
{
    Model m;
    Prepare(m, {{1, 0}, {12, 0}, {13, 0}});
    m.elements.CoilGw[4] = 1.5f;
    const auto t1 = m.elements.ElmT1;
    m.sections.SecFrom = 2;
    m.sections.CurSec = 2;
    ElPSave(m);
    EXPECT_EQ(Codes(m), (std::vector<int>{1, 12, 13}));
    EXPECT_EQ(m.elements.ElmT1, t1);
    EXPECT_FLOAT_EQ(m.elements.CoilGw[4], 0);
}

// A move exchanges the selection with its neighbour and wraps at the ends. Position 1 moved left
// swaps with 3, and position 3 moved right swaps with 1. SecFrom keeps the starting position. The
// left-end damper survives only when the filter ends up first, as in the last case.
TEST(Move, SingleTierWrapsAtBothEnds)
{
    struct Case {
        int cur;
        bool left;
        std::vector<int> codes;
        int curAfter;
        int leftDamper; // kept only where the new first section takes it
    };
    for (const Case& c : {Case{1, true, {13, 12, 3}, 3, 0}, Case{3, false, {13, 12, 3}, 1, 0},
                          Case{1, false, {12, 3, 13}, 2, 0}, Case{3, true, {3, 13, 12}, 2, 1}}) {
        SCOPED_TRACE(testing::Message() << c.cur << (c.left ? " left" : " right"));
        Model m;
        Prepare(m, {{3, 0}, {12, 0}, {13, 0}});
        m.sections.CurSec = static_cast<std::uint8_t>(c.cur);
        m.sections.EndOpt[0][0] = 1;
        EXPECT_EQ(c.left ? mnuMoveL_Click(m) : mnuMoveR_Click(m), EditResult::Done);
        EXPECT_EQ(Codes(m), c.codes);
        EXPECT_EQ(m.sections.CurSec, c.curAfter);
        EXPECT_EQ(m.sections.SecFrom, c.cur);
        EXPECT_EQ(m.sections.EndOpt[0][0], c.leftDamper);
        EXPECT_EQ(m.sections.LayoutOk, 1) << "the redraw laid the unit out again";
    }
}

// Moves that must beep: the spanning section itself, the leftmost section of a two-tier unit, an
// upper section beside S3, and a jump from position 1 past the two-tier section.
TEST(Move, RefusalsChangeNothing)
{
    struct Case {
        const char* name;
        std::vector<Placed> list;
        int cur;
        bool left;
        bool relayout;
    };
    const std::vector<Case> cases = {
        {"section spanning both tiers", {{3, 0, 0}, {44, 2, 1000}, {13, 0, 2500}, {3, 1, 2500}, {13, 1, 0}}, 2, true, true},
        {"leftmost of a two-tier unit", {{3, 0, 0}, {44, 2, 1000}, {13, 0, 2500}, {3, 1, 2500}, {13, 1, 0}}, 1, true, true},
        {"upper section beside S3", {{3, 0, 0}, {46, 2, 1000}, {13, 0, 2100}, {13, 1, 2100}, {3, 1, 3200}}, 4, true, true},
        // The first position stands right of the two-tier section and the
        // last one on the other tier: the jump past the two-tier section is
        // refused and leaves the extents alone.
        {"first position past the two-tier section", {{13, 0, 1500}, {44, 2, 0}, {3, 0, 2600}, {3, 1, 1500}}, 1, true,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Model m;
        if (c.relayout) {
            Prepare(m, c.list);
        } else {
            // The extents stay as listed: lengths are taken from them, chkRecup finds the two-tier
            // section and LayoutXY chains the tiers. SecShift[1] is set so that any change to the
            // shift would show.
            Compose(m, c.list);
            for (int i = 1; i <= m.sections.NSec; ++i) m.sections.SecL[i] = m.sections.SecX2[i] - m.sections.SecX1[i];
            chkRecup(m);
            LayoutXY(m);
            m.sections.SecShift[1] = 1;
        }
        m.sections.CurSec = static_cast<std::uint8_t>(c.cur);
        m.sections.EndOpt[0][0] = 1;
        const Model before = m;
        EXPECT_EQ(c.left ? mnuMoveL_Click(m) : mnuMoveR_Click(m), EditResult::Beep);
        EXPECT_EQ(m.sections.SecType, before.sections.SecType);
        EXPECT_EQ(m.sections.SecX1, before.sections.SecX1);
        EXPECT_EQ(m.sections.SecX2, before.sections.SecX2);
        EXPECT_EQ(m.sections.SecShift, before.sections.SecShift);
        EXPECT_EQ(m.sections.CurSec, before.sections.CurSec);
        EXPECT_EQ(m.sections.EndOpt, before.sections.EndOpt);
    }
}

// Each command must beep and change nothing for a selection of 0, one past the list or far beyond
// it, on a single-tier and a two-tier unit.
TEST(Editing, SelectionOutsideTheListIsRefusedAndChangesNothing)
{
    struct Unit {
        const char* name;
        std::vector<Placed> list;
    };
    const std::vector<Unit> units = {
        {"single tier", {{3, 0}, {12, 0}, {8, 0}, {13, 0}, {15, 0}}},
        {"two tiers", {{3, 0, 0}, {44, 2, 1000}, {13, 0, 2500}, {3, 1, 2500}, {13, 1, 0}}},
    };
    struct Command {
        const char* name;
        EditResult (*run)(Model&, Prompt&);
    };
    const Command commands[] = {
        {"move left", [](Model& m, Prompt&) { return mnuMoveL_Click(m); }},
        {"move right", [](Model& m, Prompt&) { return mnuMoveR_Click(m); }},
        {"delete", [](Model& m, Prompt& prompt) { return mnuDel_Click(m, prompt); }},
    };
    for (const Unit& unit : units) {
        for (const Command& command : commands) {
            const int past = static_cast<int>(unit.list.size()) + 1;
            for (int cur : {0, past, 20, 21, 200, 255}) {
                SCOPED_TRACE(testing::Message() << unit.name << ", " << command.name << ", CurSec " << cur);
                Model m;
                Prepare(m, unit.list);
                // Leftovers of an earlier, longer list behind the last
                // position: lower-tier fan sections, which delete would
                // refuse with a message if it looked at them.
                for (int i = m.sections.NSec + 1; i <= 20; ++i) {
                    m.sections.SecType[i] = 13;
                    m.sections.SecTier[i] = 0;
                    m.sections.SecX1[i] = 100.0f * static_cast<float>(i);
                }
                // A nonzero coil result shows whether a refused command cleared the results.
                m.elements.CoilQ[1] = 5;
                m.sections.CurSec = static_cast<std::uint8_t>(cur);
                const Model before = m;
                ScriptedPrompt prompt;
                EXPECT_EQ(command.run(m, prompt), EditResult::Beep);
                EXPECT_TRUE(prompt.shown.empty());
                EXPECT_EQ(m.sections.NSec, before.sections.NSec);
                EXPECT_EQ(m.sections.CurSec, before.sections.CurSec);
                EXPECT_EQ(m.sections.SecType, before.sections.SecType);
                EXPECT_EQ(m.sections.SecTier, before.sections.SecTier);
                EXPECT_EQ(m.sections.SecShift, before.sections.SecShift);
                EXPECT_EQ(m.sections.SecX1, before.sections.SecX1);
                EXPECT_EQ(m.sections.SecX2, before.sections.SecX2);
                EXPECT_EQ(m.sections.ElmNo, before.sections.ElmNo);
                EXPECT_EQ(m.sections.ElmUser, before.sections.ElmUser);
                EXPECT_EQ(m.elements.ElmT1, before.elements.ElmT1);
                EXPECT_EQ(m.elements.ElmOpt, before.elements.ElmOpt);
                EXPECT_EQ(m.elements.CoilQ, before.elements.CoilQ);
            }
        }
    }
}

// On a duct line with 0 or 3 sections, both moves beep for any selection outside 1..NSec. With
// NSec 0, every selection is outside.
TEST(Move, DuctLineSelectionOutsideTheLineIsRefused)
{
    for (int nsec : {0, 3}) {
        for (int cur : {0, nsec + 1, 255}) {
            SCOPED_TRACE(testing::Message() << nsec << " elements, CurSec " << cur);
            Model m;
            m.unit.UnitType = 3;
            m.sections.NSec = static_cast<std::uint8_t>(nsec);
            m.sections.SecType = {0, 1, 2, 5, 6};
            m.elements.ElmT1[1] = 10;
            m.sections.CurSec = static_cast<std::uint8_t>(cur);
            const Model before = m;
            EXPECT_EQ(mnuMoveL_Click(m), EditResult::Beep);
            EXPECT_EQ(mnuMoveR_Click(m), EditResult::Beep);
            EXPECT_EQ(m.sections.SecType, before.sections.SecType);
            EXPECT_EQ(m.elements.ElmT1, before.elements.ElmT1);
            EXPECT_EQ(m.sections.CurSec, before.sections.CurSec);
        }
    }
}

TEST(Move, PastTheTwoTierSectionToTheOtherSide)
{
    struct Case {
        bool left;
        int cur;
        float x1;
        int shift;
    };
    // Lower tier: filter 0..1000, recuperator 1000..2500, fan 2500..3600.
    // The moved section starts 30 mm before the start (left) or the end
    // (right) of the recuperator, and passes it alone.
    for (const Case& c : {Case{true, 3, 1000 - 30, 0}, Case{false, 1, 2500 - 30, 1}}) {
        SCOPED_TRACE(c.left ? "left" : "right");
        Model m;
        Prepare(m, {{3, 0, 0}, {44, 2, 1000}, {13, 0, 2500}, {3, 1, 2500}, {13, 1, 0}});
        ASSERT_FLOAT_EQ(m.sections.SecX1[1], 0);
        ASSERT_FLOAT_EQ(m.sections.SecX2[3], 3600);
        m.sections.CurSec = static_cast<std::uint8_t>(c.cur);
        m.run.FormFill = 1; // no redraw: the extents the layout starts from
        EXPECT_EQ(c.left ? mnuMoveL_Click(m) : mnuMoveR_Click(m), EditResult::Done);
        EXPECT_EQ(m.sections.CurSec, c.cur);
        EXPECT_EQ((std::vector<int>{m.sections.SecType[1], m.sections.SecType[2], m.sections.SecType[3]}), (std::vector<int>{3, 44, 13}));
        // Moving left puts the fan at 970, 30 mm before the recuperator's start, with shift 0.
        // Moving right puts the filter at 2470 with shift 1.
        EXPECT_FLOAT_EQ(m.sections.SecX1[c.cur], c.x1);
        EXPECT_EQ(m.sections.SecShift[c.cur], c.shift);

        m.run.FormFill = 0;
        // ReLayout then orders the sections by air path. The moved section lands at position 2
        // with its shift kept, and the section beyond the recuperator stays beyond it.
        ReLayout(m);
        // Air-path order: filter, fan, recuperator after the move left;
        // recuperator, filter, fan after the move right.
        constexpr int moved = 2;
        EXPECT_EQ(m.sections.SecType[moved], c.left ? 13 : 3);
        EXPECT_EQ(m.sections.SecShift[moved], c.shift);
        EXPECT_EQ(m.sections.SecType[c.left ? 1 : 3], c.left ? 3 : 13) << "the section beyond stays beyond";
    }
}

} // namespace
} // namespace qo

namespace qo {
namespace {

// The move is an edit of the line: its results go.
TEST(Move, DuctLinesWrapCarryTheirElementsByPositionAndClearTheResults)
{
    // Moving position 1 left on a duct line wraps it to 3, giving 5, 2, 1. ElmT1 follows by
    // position, so 10 and 30 swap places. The selection follows to 3, and the Valid verdict set
    // beforehand is cleared.
    Model m;
    SetFamily(m, UnitFamily::RectangularLine);
    m.sections.NSec = 3;
    m.sections.SecType = {0, 1, 2, 5};
    m.elements.ElmT1[1] = 10;
    m.elements.ElmT1[3] = 30;
    m.run.Set(Verdict::Valid);
    m.sections.CurSec = 1;
    EXPECT_EQ(mnuMoveL_Click(m), EditResult::Done);
    EXPECT_EQ(m.sections.CurSec, 3);
    EXPECT_EQ((std::vector<int>{m.sections.SecType[1], m.sections.SecType[2], m.sections.SecType[3]}), (std::vector<int>{5, 2, 1}));
    EXPECT_FLOAT_EQ(m.elements.ElmT1[3], 10);
    EXPECT_FLOAT_EQ(m.elements.ElmT1[1], 30);
    EXPECT_EQ(m.run.CalcOk(), 0);
}

} // namespace
} // namespace qo
