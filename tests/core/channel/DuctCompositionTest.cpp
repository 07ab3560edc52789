/*
 * Tests for composing and editing a duct line: adding elements through the element window,
 * deleting and moving them, checking where the mixing section stands, and deciding the duct shape.
 * Each test builds a Model with DuctLine(family, codes[, shape]) and reads the line back as
 * section codes with Codes. FakeChannelWindows stands in for the element window: its pick callback
 * ticks boxes or options while the window is open, tab picks the page, and confirm accepts or
 * cancels. An edit that changes the line clears earlier results, which Label4's "not calculated"
 * text shows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "channel/DuctComposition.h"
#include "channel/ElementWindow.h"
#include "core/channel/ChannelFixture.h"
#include "core/support/SectionCodesOf.h"
#include "unit/ChannelLine.h"
#include "unit/SectionEditing.h"

namespace qo {
namespace {

using test::Codes;
using test::DuctLine;
using test::FakeChannelWindows;

// One table row: the family, the picker boxes ticked, and the whole line of section codes expected
// after the add.
struct Composition {
    const char* name;
    int family;
    std::vector<int> ticked;
    std::vector<int> line;
};

TEST(AddDuctElem, SupplyLinesInTheirFixedOrder)
{
    // The expected list is the whole new line, not an append to the starting {5, 6}: with nothing
    // ticked on family 3, only the fan 5 is left.
    const Composition cases[] = {
        {"every kind on the rectangular line", 6, {0, 1, 2, 3, 4, 5, 7}, {1, 7, 2, 3, 4, 12, 6, 13}},
        {"family 3 with every box", 3, {0, 1, 2, 3, 4, 5}, {1, 7, 2, 3, 4, 5, 6}},
        {"monoblock with mixing", 1, {1, 2, 3, 4, 6}, {2, 3, 4, 11, 10, 6}},
        {"nothing ticked keeps the fan", 3, {}, {5}},
        {"monoblock without kinds", 1, {}, {10}},
    };
    for (const Composition& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from the same two-section line, so only the family and the ticks
        // differ.
        Model m = DuctLine(c.family, {5, 6});
        ScriptedPrompt prompt;
        FakeChannelWindows windows(m, prompt);
        // Runs while the element window is open; ticks each listed box with frmElem_SetCheck1(w,
        // k, 1, true).
        windows.pick = [&](Model& w) {
            for (int k : c.ticked) frmElem_SetCheck1(w, k, 1, true);
        };
        AddDuctElem(m, prompt, windows);
        EXPECT_EQ(Codes(m), c.line);
        // The selection ends on the last section of the new line, e.g. 8 for the first case.
        EXPECT_EQ(m.sections.CurSec, c.line.size());
        // Positions run from 1 to NSec, and every new section has ElmSetK set to 1.
        for (int p = 1; p <= m.sections.NSec; ++p) EXPECT_EQ(m.sections.ElmSetK[p], 1) << p;
        EXPECT_FALSE(m.view.vov.Loaded);
        EXPECT_EQ(m.view.main.Label4, "Расчёт не был проведён!");
    }
}

// New elements take their default options, and the heater takes its inlet temperature from the
// settings.
TEST(AddDuctElem, NewElementsTakeTheirDefaults)
{
    Model m = DuctLine(3, {5});
    // A settings value of "-30" becomes the new heater's ElmT1.
    m.view.settings.Text2 = "-30";
    ScriptedPrompt prompt;
    FakeChannelWindows windows(m, prompt);
    windows.pick = [](Model& w) {
        for (int k : {0, 1, 2, 4}) frmElem_SetCheck1(w, k, 1, true);
    };
    AddDuctElem(m, prompt, windows);
    // ASSERT stops the test here if the line differs, so the indexed checks below refer to
    // positions 1 to 5 of this line.
    ASSERT_EQ(Codes(m), (std::vector<int>{1, 2, 3, 5, 6}));
    EXPECT_EQ(m.elements.ElmOpt[1][0], 5); // damper: two-position 220 V actuator
    EXPECT_EQ(m.elements.ElmOpt[2][1], 2); // filter: cassette
    EXPECT_EQ(m.elements.ElmOpt[2][0], 0); //         G3
    EXPECT_EQ(m.elements.ElmB1[2], 10);
    EXPECT_EQ(m.elements.ElmT1[3], -30); // heater from the settings
    EXPECT_EQ(m.elements.ElmTw1[3], 95);
    EXPECT_EQ(m.elements.ElmOpt[4][0], 2); // fan: two flexible inserts
    EXPECT_EQ(m.elements.ElmOpt[5][0], 1); // silencer: the single length
    // Filling in the defaults shows no prompt.
    EXPECT_TRUE(prompt.shown.empty());
}

TEST(AddDuctElem, ElementPageAppendsUpToTenElements)
{
    Model m = DuctLine(3, {5, 6});
    ScriptedPrompt prompt;
    FakeChannelWindows windows(m, prompt);
    // The "E" page picks one element through Option1; it is appended after the existing sections
    // instead of rebuilding the line.
    windows.tab = "E";
    windows.pick = [](Model& w) { frmElem_Option1_Click(w, 1); };
    AddDuctElem(m, prompt, windows);
    EXPECT_EQ(Codes(m), (std::vector<int>{5, 6, 2}));
    EXPECT_EQ(m.sections.CurSec, 3);

    // Fills the line up to ten sections to reach the limit.
    for (int k = 4; k <= 10; ++k) m.sections.SecType[k] = 6;
    m.sections.NSec = 10;
    // A sentinel at the last position: a refused add must not overwrite it.
    m.elements.ElmT1[10] = 7;
    AddDuctElem(m, prompt, windows);
    EXPECT_EQ(m.sections.NSec, 10);
    EXPECT_EQ(prompt.texts(), std::vector<std::string>{"Не более 10 элементов! (Max 10 elements)!"});
    EXPECT_EQ(m.elements.ElmT1[10], 7);
}

TEST(AddDuctElem, ElementPageWithoutAChoiceChangesNothing)
{
    Model m = DuctLine(3, {2, 5});
    m.elements.ElmB1[1] = 33;
    m.view.main.Label4 = "kept";
    ScriptedPrompt prompt;
    FakeChannelWindows windows(m, prompt);
    windows.tab = "E";
    // An Option1 of -1 means no element is chosen; the line, its data and the results text all
    // stay as they were.
    windows.pick = [](Model& w) { w.view.elem.Option1 = -1; };
    AddDuctElem(m, prompt, windows);
    EXPECT_EQ(Codes(m), (std::vector<int>{2, 5}));
    EXPECT_EQ(m.sections.ElmSetK[1], 1);
    EXPECT_EQ(m.elements.ElmB1[1], 33);
    EXPECT_EQ(m.view.main.Label4, "kept");
}

TEST(AddDuctElem, UnconfirmedOrLoaderAddsNothing)
{
    Model m = DuctLine(3, {5});
    ScriptedPrompt prompt;
    FakeChannelWindows windows(m, prompt);
    // A cancelled window adds nothing.
    windows.confirm = false;
    AddDuctElem(m, prompt, windows);
    EXPECT_EQ(Codes(m), std::vector<int>{5});
    // With FamLoad set, the second call stops before the picker, so the pickers count stays at the
    // 1 left by the first call.
    m.run.FamLoad = 1;
    windows.confirm = true;
    AddDuctElem(m, prompt, windows);
    EXPECT_EQ(windows.pickers, 1);
    EXPECT_EQ(Codes(m), std::vector<int>{5});
}

TEST(AddDuctElem, ARoundChoiceMakesTheLineRound)
{
    // The third argument, 0, is the settings shape used when the shape is decided.
    Model m = DuctLine(3, {5}, 0);
    ScriptedPrompt prompt;
    FakeChannelWindows windows(m, prompt);
    windows.pick = [](Model& w) {
        // Box 7 is enabled before it is ticked.
        w.view.elem.Check1Enabled[7] = true;
        frmElem_SetCheck1(w, 7, 1, true);
    };
    const auto redraws = m.view.main.Picture2Redraws;
    AddDuctElem(m, prompt, windows);
    EXPECT_EQ(m.unit.UnitType, 7);
    EXPECT_EQ(m.unit.ChanMode, 1);
    // Choosing the round kind switches the unit to family 7 with ChanMode 1 and redraws Picture2
    // twice.
    EXPECT_EQ(m.view.main.Picture2Redraws, redraws + 2);
}

TEST(AddDuctElem, ExhaustChoiceOutlivesTheElementWindow)
{
    Model m = DuctLine(3, {5});
    ScriptedPrompt prompt;
    FakeChannelWindows windows(m, prompt);
    windows.tab = "E";
    // Check5 on the element page is carried over to the vov window's Check6 once the window
    // closes.
    windows.pick = [](Model& w) { frmElem_Check5_Click(w, 1); };
    AddDuctElem(m, prompt, windows);
    EXPECT_FALSE(m.view.vov.Loaded);
    EXPECT_EQ(m.view.vov.Check6, 1);
    windows.pick = {};
    windows.confirm = false;
    AddDuctElem(m, prompt, windows);
    // Reopening the window, even when it is then cancelled, shows the stored choice on Check5
    // again.
    EXPECT_EQ(m.view.elem.Check5, 1); // the element page shows it again
}

// ---- delete, moves, mixing check, duct variant

TEST(ChannelDelete, RefusesTheFanAndMovesTheRestUp)
{
    Model m = DuctLine(3, {1, 2, 5, 6});
    ScriptedPrompt prompt;
    // Position 3 holds the fan code 5.
    m.sections.CurSec = 3;
    EXPECT_EQ(mnuDel_Click(m, prompt), EditResult::Refused);
    EXPECT_EQ(prompt.shown.at(0).text, "Вентилятор удалять нельзя!");
    EXPECT_EQ(prompt.shown.at(0).icon, PromptIcon::Critical);
    EXPECT_EQ(Codes(m), (std::vector<int>{1, 2, 5, 6}));

    // Data on positions 3 and 4 is marked so the shift up by one after deleting position 2 can be
    // seen.
    m.elements.ElmB1[3] = 30;
    m.elements.ElmOpt[3][0] = 2;
    m.elements.ElmOpt[4][0] = 1;
    m.elements.ElmT1[4] = 44;
    m.sections.ElmSetK[3] = 0;
    m.sections.CurSec = 2;
    EXPECT_EQ(mnuDel_Click(m, prompt), EditResult::Done);
    EXPECT_EQ(Codes(m), (std::vector<int>{1, 5, 6}));
    EXPECT_EQ(m.elements.ElmB1[2], 30);
    EXPECT_EQ(m.elements.ElmOpt[2][0], 2);
    EXPECT_EQ(m.elements.ElmOpt[3][0], 1);
    EXPECT_EQ(m.elements.ElmT1[3], 44);
    EXPECT_EQ(m.sections.ElmSetK[2], 0);
    EXPECT_EQ(m.sections.CurSec, 2);
    EXPECT_EQ(m.view.main.Label4, "Расчёт не был проведён!");

    // On family 1 the monoblock 10 is the fan, so deleting it is refused too; with LangEng set the
    // English text is shown.
    Model b = DuctLine(1, {10});
    EXPECT_EQ(mnuDel_Click(b, prompt), EditResult::Refused);
    b.unit.LangEng = 1;
    mnuDel_Click(b, prompt);
    EXPECT_EQ(prompt.shown.back().text, "You can not delete fan!");
}

// Every line keeps its fan from deletion: each family's fan code, the
// second rectangular line's own among them.
TEST(ChannelDelete, EveryLineKeepsItsFan)
{
    struct Line {
        int family, fan;
    };
    // Each family's fan is the code its deletion is refused for: the monoblock on family 1, kFan6
    // on family 6.
    for (const Line& line : {Line{1, duct::kMonoblock}, Line{3, duct::kFan}, Line{6, duct::kFan6}, Line{7, duct::kFan}}) {
        SCOPED_TRACE(line.family);
        Model m = DuctLine(line.family, {duct::kFilter, duct::kHeater, line.fan});
        ScriptedPrompt prompt;
        m.sections.CurSec = 3;
        EXPECT_EQ(mnuDel_Click(m, prompt), EditResult::Refused);
        EXPECT_EQ(prompt.texts(), std::vector<std::string>{"Вентилятор удалять нельзя!"});
        EXPECT_EQ(Codes(m), (std::vector<int>{duct::kFilter, duct::kHeater, line.fan}));
    }
}

TEST(ChannelDelete, LastElementsAndEmptyLines)
{
    ScriptedPrompt prompt;
    Model two = DuctLine(3, {6, 5});
    // With the default selection, the first section, 6, is deleted.
    EXPECT_EQ(mnuDel_Click(two, prompt), EditResult::Done);
    EXPECT_EQ(Codes(two), std::vector<int>{5});

    Model one = DuctLine(3, {6});
    EXPECT_EQ(mnuDel_Click(one, prompt), EditResult::Done);
    EXPECT_EQ(one.sections.NSec, 0);
    EXPECT_EQ(one.sections.CurSec, 0);
    // Deleting from an empty line only beeps and shows no prompt.
    EXPECT_EQ(mnuDel_Click(one, prompt), EditResult::Beep);
    EXPECT_TRUE(prompt.shown.empty());
}

// An edit of the line decides its duct shape again: the line as composed
// (its shape decided) changes its shape when the element that decided it
// is deleted, or moves past the element that decides the other way.
TEST(ChannelEdit, DecidesTheDuctShapeAgain)
{
    struct ShapeCase {
        const char* name;
        int family, settingsShape;
        std::initializer_list<int> line;
        int selected;
        // True runs mnuDel_Click on the selected section; false runs mnuMoveL_Click on it.
        bool deleted; // deleted, else moved left
        int before, after;
    };
    const ShapeCase cases[] = {
        {"the return valve deleted behind a cooler", 7, 2, {duct::kCooler, duct::kFan, duct::kReturnValve}, 3, true, 1, 0},
        {"the return valve deleted on a rectangular line", 3, 0, {duct::kReturnValve, duct::kFan}, 1, true, 1, 0},
        {"the pocket filter deleted on a round line", 7, 1, {duct::kFilter, duct::kFan}, 1, true, 0, 1},
        {"the return valve moved before the cooler", 7, 2, {duct::kCooler, duct::kReturnValve, duct::kFan}, 2, false, 1, 0},
    };
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(c.name);
        Model m = DuctLine(c.family, c.line, c.settingsShape);
        // Decides the shape once so that `before` is checked on the line as composed.
        DuctVariant(m);
        ASSERT_EQ(m.unit.ChanMode, c.before);
        m.sections.CurSec = static_cast<std::uint8_t>(c.selected);
        ScriptedPrompt prompt;
        ASSERT_EQ(c.deleted ? mnuDel_Click(m, prompt) : mnuMoveL_Click(m), EditResult::Done);
        EXPECT_EQ(m.unit.ChanMode, c.after);
    }
}

TEST(ChannelMove, ElementsTravelWithTheirOptions)
{
    Model m = DuctLine(3, {3, 2, 5});
    m.elements.ElmOpt[1][0] = 1; // electric heater
    m.elements.ElmT1[1] = -26;
    m.elements.ElmOpt[2][0] = 2; // filter class
    m.elements.ElmOpt[2][1] = 1; // pocket
    m.sections.ElmSetK[2] = 0;
    m.sections.CurSec = 1;
    // The selected section swaps places with its right neighbour, taking its options and its
    // ElmSetK along, and the selection follows it to position 2.
    EXPECT_EQ(mnuMoveR_Click(m), EditResult::Done);
    EXPECT_EQ(Codes(m), (std::vector<int>{2, 3, 5}));
    EXPECT_EQ(m.sections.CurSec, 2);
    EXPECT_EQ(m.elements.ElmOpt[2][0], 1);
    EXPECT_EQ(m.elements.ElmT1[2], -26);
    EXPECT_EQ(m.elements.ElmOpt[1][0], 2);
    EXPECT_EQ(m.elements.ElmOpt[1][1], 1);
    EXPECT_EQ(m.sections.ElmSetK[1], 0);
    EXPECT_EQ(m.sections.ElmSetK[2], 1);
    // A move is an edit of the line, whose results go.
    EXPECT_EQ(m.view.main.Label4, "Расчёт не был проведён!");
    EXPECT_TRUE(m.unit.Changed);

    m.sections.CurSec = 1;
    // Moving the first section left swaps it with the last: {2, 3, 5} becomes {5, 3, 2}, a swap
    // rather than a rotation.
    EXPECT_EQ(mnuMoveL_Click(m), EditResult::Done); // wraps to the end
    EXPECT_EQ(Codes(m), (std::vector<int>{5, 3, 2}));
}

TEST(ChkMix, MixingMustStandBeforeTheFanUnit)
{
    ScriptedPrompt prompt;
    // The mixing section 11 must stand directly before the monoblock 10. {2, 11, 10, 6} passes,
    // while 11 after 10, or 11 with another section between them, fails.
    Model good = DuctLine(1, {2, 11, 10, 6});
    EXPECT_EQ(chkMix(good, prompt), 1);
    Model last = DuctLine(1, {10, 11});
    EXPECT_EQ(chkMix(last, prompt), 0);
    Model apart = DuctLine(1, {11, 2, 10});
    EXPECT_EQ(chkMix(apart, prompt), 0);
    // One message for each failing line, so two in all.
    EXPECT_EQ(prompt.texts(), (std::vector<std::string>(2, "Проверьте расположение секции смешения! (Check MIX section!)")));
    EXPECT_EQ(prompt.shown[0].icon, PromptIcon::Exclamation);
}

TEST(DuctVariant, TheLastDecidingElementWins)
{
    // shape is the settings shape, series is Combo5's index, filterClass and filterType are set on
    // every position, and chanMode is the expected result.
    struct Case {
        std::vector<int> line;
        int shape, series;
        int filterClass, filterType;
        int chanMode;
    } cases[] = {
        {{5}, 2, 0, 0, 0, 2},
        {{5}, 1, 1, 0, 0, 0},
        {{5, 13}, 0, 0, 0, 0, 1},
        {{13, 5, 4}, 2, 0, 0, 0, 0},
        {{4, 5, 13}, 2, 0, 0, 0, 1},
        {{13, 2}, 2, 0, 0, 2, 1}, // a G3 cassette filter takes no side
        {{13, 2}, 2, 0, 1, 2, 0},
        {{13, 2}, 2, 0, 0, 1, 0},
        {{13, 7}, 2, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // Starts from an empty line, and the codes are appended one by one from position 1.
        Model m = DuctLine(3, {}, c.shape);
        for (int code : c.line) m.sections.SecType[++m.sections.NSec] = static_cast<std::uint8_t>(code);
        m.view.main.Combo5.ListIndex = c.series;
        for (int i = 1; i <= m.sections.NSec; ++i) {
            m.elements.ElmOpt[i][0] = static_cast<std::uint8_t>(c.filterClass);
            m.elements.ElmOpt[i][1] = static_cast<std::uint8_t>(c.filterType);
        }
        DuctVariant(m);
        EXPECT_EQ(m.unit.ChanMode, c.chanMode) << ::testing::PrintToString(c.line);
    }
}

} // namespace
} // namespace qo
