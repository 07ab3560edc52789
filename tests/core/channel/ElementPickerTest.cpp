/*
 * Drives the element picker through its handlers on fixture duct lines and checks what it shows
 * and does. It covers the three-state master box, which kinds and options each family and line
 * enables, the round and rectangular indicators, and what confirming does to the unit's family and
 * channel mode, including the questions asked. Every test opens the picker with OpenPicker, so
 * enabled flags and indicators are read after both the load and the page selection. The
 * table-driven tests build a fresh Model and ScriptedPrompt per case, so no tick or answer carries
 * from one case to the next.
 */
#include <gtest/gtest.h>

#include "channel/ElementPicker.h"
#include "core/channel/ChannelFixture.h"
#include "model/UnitFamily.h"

namespace qo {
namespace {

using test::DuctLine;

// The only two colours the indicator cases expect; each case names one of them for the round
// indicator and one for the rectangular indicator.
constexpr QbColor kGreenIndicator = QbColor::LightGreen;
constexpr QbColor kRedIndicator = QbColor::LightRed;

// The load comes first because the tab click acts on the window state the load set up; these tests
// use only the pages "P" and "E".
void OpenPicker(Model& m, const std::string& tab)
{
    frmElem_Load(m);
    frmElem_TabStrip1_Click(m, tab);
}

// Ticks each listed kind with the same arguments as a user click; an empty list ticks nothing and
// leaves the picker as loaded.
void Tick(Model& m, const std::vector<int>& kinds)
{
    for (int k : kinds) frmElem_SetCheck1(m, k, 1, true);
}

TEST(ElementPicker, MasterBoxCountsTheUserClicksOnly)
{
    Model m = DuctLine(3);
    OpenPicker(m, "P");
    // With seven of the eight boxes ticked, Check2 reads 2, the partial state. Ticking kind 7 as
    // well makes it 1, and clearing kind 3 from the full set takes it back to 2.
    for (int k = 0; k < 7; ++k) frmElem_SetCheck1(m, k, 1, true);
    EXPECT_EQ(m.view.elem.Check2, 2);
    frmElem_SetCheck1(m, 7, 1, true);
    EXPECT_EQ(m.view.elem.Check2, 1);
    frmElem_SetCheck1(m, 3, 0, true);
    EXPECT_EQ(m.view.elem.Check2, 2);
    // Clearing all eight boxes, including ones already clear, brings the master box to 0.
    for (int k = 0; k < 8; ++k) frmElem_SetCheck1(m, k, 0, true);
    EXPECT_EQ(m.view.elem.Check2, 0);
}

TEST(ElementPicker, MasterBoxTicksOnlyTheEnabledKinds)
{
    Model m = DuctLine(1, {10});
    OpenPicker(m, "P");
    // The master box click ticks kinds 1 to 4 and 6 on this family-1 line. Kinds 0, 5 and 7 stay
    // clear, as the expected array shows.
    frmElem_Check2_Click(m, 1, true);
    const std::array<std::uint8_t, 8> expected{0, 1, 1, 1, 1, 0, 1, 0};
    EXPECT_EQ(m.view.elem.Check1, expected);
    // Unticking and reticking kind 1 makes the master box recompute. Because 0, 5 and 7 are still
    // clear, it reports 2 rather than 1.
    frmElem_SetCheck1(m, 1, 0, true);
    frmElem_SetCheck1(m, 1, 1, true);
    EXPECT_EQ(m.view.elem.Check2, 2); // the disabled kinds stay unticked
}

// One indicator case: the line built from family and shape, any element codes appended to it, the
// page used, and the colours expected on the round and rectangular indicators.
struct ShapeCase {
    const char* name;
    int family;
    int shape;
    std::vector<int> line;
    std::string tab;
    std::vector<int> ticked; // kinds ticked on "P", or the chosen option on "E"
    QbColor round, rect;
};

TEST(ElementPicker, IndicatorsFollowTheChoiceAndTheLine)
{
    // The "P" cases start from an empty line and tick kinds. The "E" cases choose one option on a
    // line that already holds two codes, so the existing elements also decide the colours.
    const ShapeCase cases[] = {
        {"nothing", 3, 2, {}, "P", {}, kGreenIndicator, kGreenIndicator},
        {"cooler and return valve", 3, 2, {}, "P", {3, 7}, kRedIndicator, kRedIndicator},
        {"cooler", 7, 2, {}, "P", {3}, kRedIndicator, kGreenIndicator},
        {"return valve", 3, 2, {}, "P", {7}, kGreenIndicator, kRedIndicator},
        {"monoblock", 1, 2, {}, "P", {1}, kRedIndicator, kGreenIndicator},
        {"cooler into a line with a return valve", 3, 2, {5, 13}, "E", {3}, kRedIndicator, kRedIndicator},
        {"recuperator into a line with a return valve", 3, 2, {5, 13}, "E", {5}, kRedIndicator, kRedIndicator},
        {"return valve into a line with a cooler", 3, 2, {4, 5}, "E", {7}, kRedIndicator, kRedIndicator},
        {"silencer into a line with a cooler", 3, 2, {4, 5}, "E", {4}, kGreenIndicator, kGreenIndicator},
    };
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(c.name);
        Model m = DuctLine(c.family, {}, c.shape);
        // Appends the case's codes after whatever DuctLine built, one position per code, before
        // the picker loads.
        for (int code : c.line) m.sections.SecType[++m.sections.NSec] = static_cast<std::uint8_t>(code);
        OpenPicker(m, c.tab);
        if (c.tab == "P") {
            for (int k : c.ticked) frmElem_SetCheck1(m, k, 1, true);
        } else {
            // Only the first entry is used on page "E", because the option click takes a single
            // choice.
            frmElem_Option1_Click(m, c.ticked.front());
        }
        // Page "P" keeps its indicator pair in Label[1] and Label[2], and page "E" keeps it in
        // Label[3] and Label[4]. pair shifts the index by 2.
        const int pair = c.tab == "P" ? 0 : 2;
        EXPECT_EQ(m.view.elem.Label[1 + pair], c.round);
        EXPECT_EQ(m.view.elem.Label[2 + pair], c.rect);
    }
}

TEST(ElementPicker, LoadingDisablesWhatTheFamilyCannotTake)
{
    Model m = DuctLine(7, {}, 1);
    OpenPicker(m, "P");
    // On the round family-7 line with shape 1, kinds 3, 5 and 6 are disabled while kind 7 stays
    // enabled.
    for (int k : {3, 5, 6}) EXPECT_FALSE(m.view.elem.Check1Enabled[k]) << k;
    EXPECT_TRUE(m.view.elem.Check1Enabled[7]);

    Model r = DuctLine(3, {}, 0);
    OpenPicker(r, "P");
    EXPECT_FALSE(r.view.elem.Option1Enabled[7]);
    EXPECT_FALSE(r.view.elem.Check1Enabled[6]); // mixing only on the monoblock line

    // This family-1 line already holds codes 11 and 10. The "E" page disables option 6 but leaves
    // kind 6 enabled among the "P" page's boxes, so the two pages keep separate enabled flags.
    Model b = DuctLine(1, {11, 10});
    OpenPicker(b, "E");
    EXPECT_FALSE(b.view.elem.Option1Enabled[6]); // the line has its mixing section
    EXPECT_TRUE(b.view.elem.Check1Enabled[6]);
    EXPECT_TRUE(b.view.elem.Check5Enabled); // the element page enables it again
}

// The second rectangular line is confirmed without a question of shape and
// keeps its own fan: the return valve, which only round lines have, is not
// offered to it under any duct shape, on either page; the rectangular line
// under both shapes takes it (and is asked to turn round).
TEST(ElementPicker, TheSecondRectangularLineIsNotOfferedTheReturnValve)
{
    // Each combination of shape 0 to 2 and page gets a fresh family-6 line, so nothing one page
    // sets carries into the next check.
    for (int shape : {0, 1, 2})
        for (const char* tab : {"P", "E"}) {
            Model second = DuctLine(6, {12}, shape);
            OpenPicker(second, tab);
            EXPECT_FALSE(second.view.elem.Check1Enabled[kReturnValveKind]) << shape << tab;
            EXPECT_FALSE(second.view.elem.Option1Enabled[kReturnValveKind]) << shape << tab;
            EXPECT_TRUE(second.view.elem.Check1Enabled[kSilencerKind]) << shape << tab;
        }
    // The contrast case is family 3 with a code-5 line under shape 2, which keeps the return valve
    // kind enabled on page "P".
    Model rectangular = DuctLine(3, {5}, 2);
    OpenPicker(rectangular, "P");
    EXPECT_TRUE(rectangular.view.elem.Check1Enabled[kReturnValveKind]);
}

TEST(ElementPicker, ExhaustBoxSelectsTheSilencerAndLeavesWithPageOne)
{
    Model m = DuctLine(3);
    OpenPicker(m, "E");
    // Option 2 is chosen first so the test can see Check5 replace it: afterwards Option1 is 4 and
    // options 2, 3 and 6 are disabled.
    frmElem_Option1_Click(m, 2);
    frmElem_Check5_Click(m, 1);
    EXPECT_EQ(m.view.elem.Option1, 4);
    for (int k : {2, 3, 6}) EXPECT_FALSE(m.view.elem.Option1Enabled[k]);
    // Moving to page "P" clears Check5 and disables it.
    frmElem_TabStrip1_Click(m, "P");
    EXPECT_EQ(m.view.elem.Check5, 0);
    EXPECT_FALSE(m.view.elem.Check5Enabled);
}

// The expected result of confirming: whether Command1 accepts, the UnitType and ChanMode left
// afterwards, and the prompt texts in the order shown. answers feeds the scripted prompt, one
// answer per question.
struct ConfirmCase {
    const char* name;
    int family;
    std::vector<int> ticked;
    std::vector<PromptAnswer> answers;
    bool accepted;
    int unitType, chanMode;
    std::vector<std::string> texts;
};

TEST(ElementPicker, ConfirmationRefusesAsksAndSwitchesTheShape)
{
    // A refusal leaves UnitType as it was with ChanMode 2. An accepted switch to family 3 sets
    // ChanMode 0, and one to family 7 sets ChanMode 1. Families 6 and 1 are accepted without a
    // question and keep ChanMode 2.
    const ConfirmCase cases[] = {
        {"neither shape", 3, {3, 7}, {}, false, 3, 2, {"Такое сочетание элементов не допустимо!"}},
        {"cooler on the round line, yes", 7, {3}, {PromptAnswer::Yes}, true, 3, 0,
         {"Такая конфигурация возможна только для прямоугольных установок VOV ! Продолжить?"}},
        {"cooler on the round line, no", 7, {3}, {PromptAnswer::No}, false, 7, 2,
         {"Такая конфигурация возможна только для прямоугольных установок VOV ! Продолжить?"}},
        {"return valve on the rectangular line", 3, {7}, {PromptAnswer::Yes}, true, 7, 1,
         {"Такая конфигурация возможна только для круглых установок VIR ! Продолжить?"}},
        {"cooler on the rectangular line is asked too", 3, {3}, {PromptAnswer::Yes}, true, 3, 0,
         {"Такая конфигурация возможна только для прямоугольных установок VOV ! Продолжить?"}},
        {"family 6 is not asked", 6, {3, 7}, {}, true, 6, 2, {}},
        {"family 1 is not asked", 1, {3}, {}, true, 1, 2, {}},
    };
    for (const ConfirmCase& c : cases) {
        SCOPED_TRACE(c.name);
        Model m = DuctLine(c.family);
        ScriptedPrompt prompt;
        // A case with no answers expects no question, so prompt.texts() must come back empty.
        prompt.answers.assign(c.answers.begin(), c.answers.end());
        OpenPicker(m, "P");
        Tick(m, c.ticked);
        EXPECT_EQ(frmElem_Command1_Click(m, prompt), c.accepted);
        // PropGOk follows the accepted result: it is 1 only when the confirmation went through.
        EXPECT_EQ(m.run.PropGOk, c.accepted ? 1 : 0);
        EXPECT_EQ(m.unit.UnitType, c.unitType);
        EXPECT_EQ(m.unit.ChanMode, c.chanMode);
        EXPECT_EQ(prompt.texts(), c.texts);
    }
}

// A round variant of the second rectangular line turned rectangular again
// by a cooler is the second rectangular line, not the main one.
TEST(ElementPicker, ARoundLineTurnsIntoItsOwnRectangularLine)
{
    // Both rectangular families are tried on the same round family-7 line. Family(m) must come
    // back as whichever value was set in RectangularFamily.
    for (const UnitFamily rectangular : {UnitFamily::RectangularLine, UnitFamily::SecondRectangularLine}) {
        Model m = DuctLine(7);
        m.unit.RectangularFamily = rectangular;
        ScriptedPrompt prompt;
        OpenPicker(m, "P");
        Tick(m, {kCoolerKind});
        EXPECT_TRUE(frmElem_Command1_Click(m, prompt));
        EXPECT_EQ(Family(m), rectangular);
    }
}

// The series word stands between two blanks of its own: a word with its
// trailing blank leaves two before "systems" and "!"; an empty word two blanks too.
TEST(ElementPicker, SeriesWordOfTheQuestionsFollowsTheEdition)
{
    struct Case {
        int edition, series, language;
        int kind; // ticked: the cooler asks the rectangular question, the return valve the round one
        const char* text;
    } cases[] = {
        {3, 0, 1, 3, "This configuration for rectangular IQ  systems only! Continue?"},
        {3, 1, 1, 3, "This configuration for rectangular  systems only! Continue?"},
        {4, 1, 1, 3, "This configuration for rectangular DIC  systems only! Continue?"},
        {5, 0, 1, 3, "This configuration for rectangular YB  systems only! Continue?"},
        {0, 1, 1, 3, "This configuration for rectangular  systems only! Continue?"},
        {0, 0, 1, 7, "This configuration for round VIR  systems only! Continue?"},
        {3, 0, 1, 7, "This configuration for round CIQ  systems only! Continue?"},
        {0, 1, 1, 7, "This configuration for round  systems only! Continue?"},
        {0, 0, 0, 3, "Такая конфигурация возможна только для прямоугольных установок VOV ! Продолжить?"},
        {0, 0, 0, 7, "Такая конфигурация возможна только для круглых установок VIR ! Продолжить?"},
        {0, 1, 0, 7, "Такая конфигурация возможна только для круглых установок ! Продолжить?"},
    };
    // The edition goes into Combo2, the series into Combo5's ListIndex and the language into
    // LangEng. For example, edition 3 with series index 1 gives an empty word, leaving two blanks
    // between "rectangular" and "systems".
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Model m = DuctLine(3);
        m.view.settings.Combo2 = c.edition;
        m.view.main.Combo5.ListIndex = c.series;
        m.unit.LangEng = static_cast<std::uint8_t>(c.language);
        ScriptedPrompt prompt;
        OpenPicker(m, "P");
        frmElem_SetCheck1(m, c.kind, 1, true);
        // The return value is not checked here. Only the single question shown and its icon are
        // compared.
        frmElem_Command1_Click(m, prompt);
        ASSERT_EQ(prompt.shown.size(), 1u);
        EXPECT_EQ(prompt.shown[0].text, c.text);
        EXPECT_EQ(prompt.shown[0].icon, PromptIcon::Question);
    }
}

TEST(ElementPicker, ConfirmationHandsTheExhaustChoiceToTheElementWindow)
{
    Model m = DuctLine(3, {5});
    ScriptedPrompt prompt;
    OpenPicker(m, "E");
    // Ticking Check5 on page "E" and confirming reaches the element window as Check6 = 1 in its
    // view.
    frmElem_Check5_Click(m, 1);
    ASSERT_TRUE(frmElem_Command1_Click(m, prompt));
    EXPECT_EQ(m.view.vov.Check6, 1);
}

} // namespace
} // namespace qo
