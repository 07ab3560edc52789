/*
 * Exercises the duct element properties window through its handlers. It covers which page each
 * element code opens, how stored element values are written into the page, the designation shown
 * in Text1, and the checks run as a field is typed into or left. It also covers how OK, Escape and
 * the close box decide what the element keeps. Most tests build a line with DuctLine, open a
 * position with OpenElement, change fields through FieldText or the handlers, and compare both the
 * view and the element arrays, which are indexed by line position from 1.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "channel/Designations.h"
#include "channel/DuctComposition.h"
#include "channel/ElementProperties.h"
#include "channel/ElementWindow.h"
#include "core/channel/ChannelFixture.h"
#include "core/support/BoxLeaves.h"
#include "model/AirHelpers.h"
#include "numbers/Numbers.h"
#include "unit/ChannelLine.h"
#include "shell/FamilySwitch.h"
#include "shell/StartProg.h"
#include "model/SectionCodes.h"

namespace qo {
namespace {

using test::DuctLine;
using test::FakeChannelWindows;
using F = ElementField;

// The window opened on position p of the line, as the double click opens it.
void OpenElement(Model& m, int p)
{
    // The double click's order is reproduced: select the position, write the stored values back
    // with ElmtPropRestore, then activate. Activation therefore sees the restored page.
    m.sections.CurSec = static_cast<std::uint8_t>(p);
    // This prompt is discarded, so any text shown while opening is not checked.
    ScriptedPrompt none;
    ElmtPropRestore(m);
    frmPropVOV_Activate(m, none);
}

TEST(ElementWindow, PageOfEachCode)
{
    // The expected page for each code from 0 to 13. Codes 8 and 9 share page 0 with code 0, code
    // 10 shares page 3 with code 3, and codes 12 and 13 share page 5 with code 5.
    const int pages[] = {0, 1, 2, 3, 4, 5, 6, 7, 0, 0, 3, 8, 5, 5};
    for (int code = 0; code <= 13; ++code) EXPECT_EQ(ElementPageOf(code), pages[code]) << code;
}

TEST(ElementWindow, ANewElementIsAppliedAtActivation)
{
    Model m = DuctLine(3, {4, 5});
    // ElmSetK 0 marks the element as never applied. Activation then applies the page at once with
    // the defaults checked below, sets ElmSetK to 1, unloads the window and resets the main
    // window's result label.
    m.sections.ElmSetK[1] = 0;
    ScriptedPrompt prompt;
    ASSERT_TRUE(frmPropVOV_Activate(m, prompt));
    EXPECT_EQ(m.sections.ElmSetK[1], 1);
    EXPECT_FALSE(m.view.vov.Loaded);
    EXPECT_FLOAT_EQ(m.elements.ElmT1[1], 28.5f);
    EXPECT_EQ(m.elements.ElmRH1[1], 45);
    EXPECT_FLOAT_EQ(m.elements.ElmTw1[1], 7);
    EXPECT_EQ(m.view.main.Label4, "Расчёт не был проведён!");
}

TEST(ElementWindow, MonoblockAndReturnValvePages)
{
    Model m = DuctLine(1, {10, 13});
    // Code 10 opens page 3 and code 13 opens page 5, as PageOfEachCode expects.
    OpenElement(m, 1);
    EXPECT_EQ(m.view.vov.PageKind, 3);
    EXPECT_FALSE(m.view.vov.c.Option3Ctl[1].Enabled);
    EXPECT_EQ(m.view.vov.c.Option3, 0);
    EXPECT_EQ(m.view.vov.c.Image1, (ElementPicture{3, 2}));
    EXPECT_FALSE(m.view.vov.c.Command1Visible);
    // Opening alone leaves PropGOk at 0, because nothing on the page has changed yet.
    EXPECT_EQ(m.run.PropGOk, 0);

    OpenElement(m, 2);
    EXPECT_EQ(m.view.vov.PageKind, 5);
    const auto before = m.elements.ElmOpt[2];
    ScriptedPrompt prompt;
    // OK on the code-13 page stores the options unchanged and marks the element applied.
    EXPECT_TRUE(frmPropVOV_Command1_Click(m, prompt));
    EXPECT_EQ(m.elements.ElmOpt[2], before);
    EXPECT_EQ(m.sections.ElmSetK[2], 1);
}

TEST(ElementWindow, MiniSupplyUnitOffersOnlyTheElectricHeater)
{
    Model m = DuctLine(2, {3});
    m.sections.ElmSetK[1] = 0;
    // The family-2 heater is applied as the electric variant (option 1) with a positive ElmEff. On
    // opening, the water option is disabled and Option3 shows 1.
    frmPropVOV_ElectricHeaterApply(m);
    EXPECT_EQ(m.elements.ElmOpt[1][0], 1);
    EXPECT_EQ(m.sections.ElmSetK[1], 1);
    EXPECT_GT(m.elements.ElmEff[1], 0);
    OpenElement(m, 1);
    EXPECT_FALSE(m.view.vov.c.Option3Ctl[0].Enabled);
    EXPECT_EQ(m.view.vov.c.Option3, 1);
}

// A line of the sample catalogue names its electric heater by its loaded
// series' element table: the prefix leads the power.
TEST(ElementWindow, TheLoadedSeriesNamesTheElectricHeater)
{
    Model m;
    m.unit.AppPath = QO_CATALOGUE_DIR;
    m.view.settings.Combo1 = 0; // rectangular
    StartProg(m);
    ScriptedPrompt prompt;
    ASSERT_EQ(mnuU_Click(m, prompt, 3), LoadResult::Ok);
    test::AddPickedKinds(m, prompt, {kHeaterKind});
    int heater = 1;
    while (heater < m.sections.NSec && m.sections.SecType[heater] != duct::kHeater) ++heater;
    ASSERT_EQ(m.sections.SecType[heater], duct::kHeater);
    const std::string prefix = FirstCharacters(m.series.CatStr3[3][1][1], 3);
    ASSERT_FALSE(prefix.empty()) << "the sample series names no electric heater";
    OpenElement(m, heater);
    // With Option3 = 1 the designation is the three-character prefix, a blank, a slash and the
    // power shown in Text6.
    frmPropVOV_SetOption(m, ElementOptions::Option3, 1);
    EXPECT_EQ(m.view.vov.c.Text1, prefix + " /" + m.view.vov.c.Text6);
}

TEST(ElementWindow, DesignationsOfThePages)
{
    Model m = DuctLine(3, {1, 2, 3, 4, 5, 6, 7, 11});
    auto& designations = m.series.CatStr3;
    designations[2][1] = {};
    designations[2][1][2] = "FLK-100";
    designations[2][1][3] = "FL";
    designations[3][1][1] = "ЭНВ 50";
    designations[3][3][30] = "WHR";
    designations[6][1][1] = "SLN 40";
    m.elements.ElmOpt[2][1] = 2; // cassette filter
    m.elements.ElmT1[3] = -26;   // heater air -26 -> 20 degC, water 95/70
    m.elements.ElmT2[3] = 20;
    m.elements.ElmTw1[3] = 95;
    m.elements.ElmTw2[3] = 70;
    OpenElement(m, 1);
    // The damper with option 3 shows its own designation and sets PageVariant to the same 3.
    frmPropVOV_SetOption(m, ElementOptions::Option1, 3);
    EXPECT_EQ(m.view.vov.c.Text1, "OQ XX-XX A24");
    EXPECT_EQ(m.view.vov.PageVariant, 3);

    OpenElement(m, 2);
    // The filter's name comes from cell option+1 of designations[2][1]. Stored option 2 gives
    // "FL", option 1 gives the "FLK" of "FLK-100", and option 0 gives the empty cell 1, which
    // leaves only the class in brackets.
    EXPECT_EQ(m.view.vov.c.Text1, "FL (G3)");
    frmPropVOV_SetOption(m, ElementOptions::Option2, 1);
    EXPECT_EQ(m.view.vov.c.Combo2.List, (std::vector<std::string>{"G3", "F5", "F7"}));
    EXPECT_EQ(m.view.vov.c.Combo2.ListIndex, 0);
    frmPropVOV_SetList(m, ElementList::Combo2, 2);
    EXPECT_EQ(m.view.vov.c.Text1, "FLK (F7)");
    EXPECT_EQ(m.view.vov.c.Image1, (ElementPicture{4, 16}));
    frmPropVOV_SetOption(m, ElementOptions::Option2, 0);
    EXPECT_EQ(m.view.vov.c.Text1, " (G3)"); // an empty catalogue cell

    OpenElement(m, 3);
    EXPECT_EQ(m.view.vov.c.Text1, "WHR");
    EXPECT_TRUE(m.view.vov.c.Command3Visible);
    frmPropVOV_SetOption(m, ElementOptions::Option3, 1);
    // This is the electric heater's power for 1000 m3/h heated from -26 to 20 degC. It is the air
    // density at 20 degC, times 1000/3600 m3/s, times 1.005, times the 46 K rise, formatted to two
    // places.
    const double q = RoAir(20) * (1000.0f / 3600.0f) * 1.005 * 46;
    EXPECT_EQ(m.view.vov.c.Text6, Format(q, 2));
    EXPECT_EQ(m.view.vov.c.Text1, "ЭНВ /" + Format(q, 2));
    EXPECT_FALSE(m.view.vov.c.Frame3Visible);

    OpenElement(m, 4);
    frmPropVOV_SetOption(m, ElementOptions::Option4, 1);
    EXPECT_EQ(m.view.vov.c.Text1, "CJD XX-XX");
    EXPECT_EQ(m.view.vov.c.Image1, (ElementPicture{4, 34}));
    EXPECT_FALSE(m.view.vov.c.Frame4Visible);

    OpenElement(m, 5);
    EXPECT_EQ(m.view.vov.c.Text1, "VOV");
    OpenElement(m, 6);
    // Without a length entry the silencer's designation ends at the slash.
    EXPECT_EQ(m.view.vov.c.Text1, "SLN /");
    OpenElement(m, 7);
    EXPECT_EQ(m.view.vov.c.Text1, "IZ XX-XX");
    OpenElement(m, 8);
    frmPropVOV_SetList(m, ElementList::Combo10, 1);
    EXPECT_EQ(m.view.vov.c.Text1, "N2-XX-XX");

    // On a family-1 line with series index 1 and English chosen, the Combo10 list is in English
    // and the designation follows the series.
    Model ceiling = DuctLine(1, {11, 10});
    ceiling.view.main.Combo5.ListIndex = 1;
    ceiling.unit.LangEng = 1;
    OpenElement(ceiling, 1);
    EXPECT_EQ(ceiling.view.vov.c.Combo10.List.at(2), "P3-ceiling, down");
    EXPECT_EQ(ceiling.view.vov.c.Text1, "P1-XX-XX");
}

TEST(ElementWindow, SeriesDesignationAndTheMainWindowsSeries)
{
    EXPECT_EQ(SeriesDesignation(UnitFamily::RoundLine, 1), "VIR");
    EXPECT_EQ(SeriesDesignation(UnitFamily::RectangularLine, 1), "GIZ");
    EXPECT_EQ(DamperDesignation(5), "OQ XX-XX P220");

    Model rect = DuctLine(3, {5});
    OpenElement(rect, 1);
    rect.view.main.Label4 = "valid";
    // Choosing a series on the element window moves the main window's Combo5 as well and resets
    // its result label, which was set to "valid" just before.
    frmPropVOV_SetList(rect, ElementList::Combo5, 1);
    EXPECT_EQ(rect.view.main.Combo5.ListIndex, 1);
    EXPECT_EQ(rect.view.main.Label4, "Расчёт не был проведён!");
    EXPECT_EQ(rect.view.vov.c.Text1, "GIZ");

    Model six = DuctLine(6, {12});
    OpenElement(six, 1);
    // Family 6 refuses the series change: the main window keeps index 0 and PropGOk stays 0.
    frmPropVOV_SetList(six, ElementList::Combo5, 1);
    EXPECT_EQ(six.view.main.Combo5.ListIndex, 0);
    EXPECT_EQ(six.run.PropGOk, 0);
}

// One leave check: the element code at position 1, the heater variant, the field left, the texts
// typed beforehand, the texts expected afterwards, the verdict and the messages shown.
struct LeaveCase {
    const char* name;
    int code;
    int option; // heater or cooler option, -1 untouched
    F field;
    std::vector<std::pair<F, std::string>> typed;
    std::vector<std::pair<F, std::string>> expected;
    BoxLeave result;
    std::vector<std::string> messages;
};

TEST(ElementWindow, LeaveChecksClampAndComplain)
{
    const char* heater = "Ошибка в параметрах нагревателя! (Check heater!)";
    const char* water = "Ошибка в параметрах подогревателя! (Check heater!)";
    const char* cooler = "Ошибка в параметрах охладителя! (Check cooler!)";
    // A pair asked for the wrong direction, as the clamps leave it, names what
    // the box left takes.
    const auto allowed = [](const char* message, const char* range) {
        return std::string(message) + " Допустимые значения: " + range + ".";
    };
    // Out-of-range values are clamped silently and accepted. A value on the wrong side of the
    // other field is refused with the narrowed range; for example, water heater air out 10 against
    // in 15 names 15...50. A non-number only sends focus back, while a lone minus or an empty
    // partner field gives the bare message. Water temperatures out of order are accepted but still
    // reported.
    const LeaveCase cases[] = {
        {"heater air in above 20", 3, 0, F::Text2_0, {{F::Text2_0, "25"}, {F::Text2_1, "30"}}, {{F::Text2_0, "20"}}, BoxLeave::Accepted, {}},
        {"heater air in below -50", 3, 0, F::Text2_1, {{F::Text2_0, "-60"}}, {{F::Text2_0, "-50"}}, BoxLeave::Accepted, {}},
        {"water heater out 3", 3, 0, F::Text2_1, {{F::Text2_1, "3"}}, {{F::Text2_1, "5"}}, BoxLeave::Accepted, {}},
        {"electric heater out 3 stays", 3, 1, F::Text2_1, {{F::Text2_1, "3"}}, {{F::Text2_1, "3"}}, BoxLeave::Accepted, {}},
        {"electric heater out 45", 3, 1, F::Text2_1, {{F::Text2_1, "45"}}, {{F::Text2_1, "40"}}, BoxLeave::Accepted, {}},
        {"equal to the limit stays", 3, 0, F::Text2_0, {{F::Text2_0, "20"}, {F::Text2_1, "30"}}, {{F::Text2_0, "20"}}, BoxLeave::Accepted, {}},
        {"water heater out below in", 3, 0, F::Text2_1, {{F::Text2_0, "15"}, {F::Text2_1, "10"}}, {{F::Text2_1, "10"}}, test::kToldFocusBack, {allowed(heater, "15...50")}},
        {"electric heater out below in", 3, 1, F::Text2_1, {{F::Text2_0, "20"}, {F::Text2_1, "-31"}}, {{F::Text2_1, "-31"}}, test::kToldFocusBack, {allowed(heater, "20...40")}},
        {"heater air in clamped above out", 3, 1, F::Text2_0, {{F::Text2_0, "30"}, {F::Text2_1, "19.5"}}, {{F::Text2_0, "20"}}, test::kToldFocusBack, {allowed(heater, "-50...19.5")}},
        {"heater air out at in", 3, 1, F::Text2_1, {{F::Text2_0, "20"}, {F::Text2_1, "20"}}, {{F::Text2_1, "20"}}, BoxLeave::Accepted, {}},
        {"heater air not numeric", 3, 0, F::Text2_0, {{F::Text2_0, "x"}}, {{F::Text2_0, "x"}}, test::kFocusBack, {}},
        {"lone minus", 3, 0, F::Text2_0, {{F::Text2_0, "-"}}, {{F::Text2_0, "-"}}, test::kTold, {heater}},
        {"other field empty", 3, 0, F::Text2_0, {{F::Text2_0, "25"}, {F::Text2_1, ""}}, {{F::Text2_0, "25"}}, test::kTold, {heater}},
        {"heater water in 200", 3, 0, F::Text5_0, {{F::Text5_0, "200"}}, {{F::Text5_0, "160"}}, BoxLeave::Accepted, {}},
        {"heater water out 95", 3, 0, F::Text5_1, {{F::Text5_1, "95"}, {F::Text5_0, "120"}}, {{F::Text5_1, "90"}}, BoxLeave::Accepted, {}},
        {"heater water out 30", 3, 0, F::Text5_1, {{F::Text5_1, "30"}}, {{F::Text5_1, "40"}}, BoxLeave::Accepted, {}},
        {"water out not below in", 3, 0, F::Text5_1, {{F::Text5_0, "70"}, {F::Text5_1, "80"}}, {{F::Text5_1, "80"}}, BoxLeave::Accepted, {water}},
        {"cooler air in 40", 4, -1, F::Text7_0, {{F::Text7_0, "40"}}, {{F::Text7_0, "35"}}, BoxLeave::Accepted, {}},
        {"cooler air out 5", 4, -1, F::Text7_1, {{F::Text7_1, "5"}}, {{F::Text7_1, "8"}}, BoxLeave::Accepted, {}},
        {"cooler air other empty", 4, -1, F::Text7_1, {{F::Text7_0, ""}}, {}, test::kTold, {cooler}},
        {"cooler air out above in", 4, -1, F::Text7_1, {{F::Text7_0, "28.5"}, {F::Text7_1, "30"}}, {{F::Text7_1, "30"}}, test::kToldFocusBack, {allowed(cooler, "8...28.5")}},
        {"cooler air in below out", 4, -1, F::Text7_0, {{F::Text7_0, "18"}, {F::Text7_1, "20"}}, {{F::Text7_0, "18"}}, test::kToldFocusBack, {allowed(cooler, "20...35")}},
        {"cooler air out at in", 4, -1, F::Text7_1, {{F::Text7_0, "20"}, {F::Text7_1, "20"}}, {{F::Text7_1, "20"}}, BoxLeave::Accepted, {}},
        {"cooler humidity 95", 4, -1, F::Text12, {{F::Text12, "95"}}, {{F::Text12, "80"}}, BoxLeave::Accepted, {}},
        {"cooler humidity 10", 4, -1, F::Text12, {{F::Text12, "10"}}, {{F::Text12, "20"}}, BoxLeave::Accepted, {}},
        {"mixing outdoor -60", 11, -1, F::Text14, {{F::Text14, "-60"}}, {{F::Text14, "-50"}}, BoxLeave::Accepted, {}},
        {"mixing exhaust -5", 11, -1, F::Text9, {{F::Text9, "-5"}}, {{F::Text9, "0"}}, BoxLeave::Accepted, {}},
        {"mixing exhaust 60", 11, -1, F::Text9, {{F::Text9, "60"}}, {{F::Text9, "50"}}, BoxLeave::Accepted, {}},
        {"pollution empty", 2, -1, F::Text4, {{F::Text4, ""}}, {{F::Text4, "10"}}, BoxLeave::Accepted, {}},
    };
    for (const LeaveCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The element under test is at position 1, followed by a code-5 element, and position 1 is
        // always the one opened.
        Model m = DuctLine(3, {c.code, 5});
        OpenElement(m, 1);
        // The heater variant is chosen before typing, so the water or electric ranges apply to the
        // leave check.
        if (c.option >= 0) frmPropVOV_SetOption(m, ElementOptions::Option3, c.option);
        // The texts are written straight into the fields, bypassing the typing checks, so only the
        // leave check acts on them.
        for (const auto& [field, text] : c.typed) FieldText(m, field) = text;
        ScriptedPrompt prompt;
        EXPECT_EQ(frmPropVOV_LostFocus(m, prompt, c.field), c.result);
        for (const auto& [field, text] : c.expected) EXPECT_EQ(FieldText(m, field), text);
        EXPECT_EQ(prompt.texts(), c.messages);
    }
}

// The range a refusal names for a coil's air field: its own, narrowed by the
// other field's temperature as that field's range keeps it (a number typed
// there beyond its limit, not yet left, counts as the limit); the message
// carries English, so the range follows the language setting.
TEST(ElementWindow, ACoilFieldsRangeTakesTheOtherFieldAsItsRangeKeepsIt)
{
    struct Case {
        int code;
        int option; // heater option, -1 untouched
        F field;
        F other;
        const char* otherText;
        const char* range;
    };
    // The water heater's out field with in at 10 gives 10...50. With in at 30, in counts as its
    // limit 20, giving 20...50. An unreadable out leaves the in field -50...20. The cooler's in
    // with out at 40 counts out as 35, giving 35...35. Humidity ignores the air fields.
    const Case cases[] = {
        {3, 0, F::Text2_1, F::Text2_0, "10", "10...50"},  {3, 0, F::Text2_1, F::Text2_0, "30", "20...50"},
        {3, 1, F::Text2_1, F::Text2_0, "30", "20...40"},  {3, 0, F::Text2_0, F::Text2_1, "12", "-50...12"},
        {3, 0, F::Text2_0, F::Text2_1, "x", "-50...20"},  {4, -1, F::Text7_1, F::Text7_0, "28.5", "8...28.5"},
        {4, -1, F::Text7_1, F::Text7_0, "40", "8...35"},  {4, -1, F::Text7_0, F::Text7_1, "20", "20...35"},
        {4, -1, F::Text7_0, F::Text7_1, "40", "35...35"}, {4, -1, F::Text12, F::Text7_0, "40", "20...80"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.otherText) + " beside, " + c.range);
        Model m = DuctLine(3, {c.code, 5});
        OpenElement(m, 1);
        if (c.option >= 0) frmPropVOV_SetOption(m, ElementOptions::Option3, c.option);
        FieldText(m, c.other) = c.otherText;
        const NumberBounds bounds = frmPropVOV_FieldBounds(m, c.field);
        // A missing bound would print as "none"; every case here expects both bounds.
        EXPECT_EQ(bounds.lower.value_or("none") + "..." + bounds.upper.value_or("none"), c.range);
    }
    Model m = DuctLine(3, {4, 5});
    OpenElement(m, 1);
    // The language is switched after opening, and the refusal still carries the English range
    // text.
    m.unit.LangEng = 1;
    FieldText(m, F::Text7_0) = "28.5";
    FieldText(m, F::Text7_1) = "30";
    ScriptedPrompt prompt;
    EXPECT_EQ(frmPropVOV_LostFocus(m, prompt, F::Text7_1), test::kToldFocusBack);
    EXPECT_EQ(prompt.texts(), std::vector<std::string>{"Ошибка в параметрах охладителя! (Check cooler!) Allowed values: 8...28.5."});
}

// Leaving the cooler's humidity brings it into its range; the element takes
// it with the page by OK, and a window left otherwise leaves it as it was.
TEST(ElementWindow, CoolerHumidityIsStoredByOkOnly)
{
    Model m = DuctLine(3, {4, 5});
    OpenElement(m, 1);
    const std::uint8_t stored = m.elements.ElmRH1[1];
    ScriptedPrompt prompt;
    FieldText(m, F::Text12) = "95";
    // The leave check clamps 95 to 80 in the field only. ElmRH1 keeps its stored value, and Leave
    // does not store the field either.
    frmPropVOV_LostFocus(m, prompt, F::Text12);
    EXPECT_EQ(FieldText(m, F::Text12), "80");
    EXPECT_EQ(m.elements.ElmRH1[1], stored);
    frmPropVOV_Leave(m);
    EXPECT_EQ(m.elements.ElmRH1[1], stored);

    OpenElement(m, 1);
    FieldText(m, F::Text12) = "55.5";
    frmPropVOV_LostFocus(m, prompt, F::Text12);
    // OK stores the humidity rounded to a whole number, so 55.5 becomes 56.
    EXPECT_TRUE(frmPropVOV_Command1_Click(m, prompt));
    EXPECT_EQ(m.elements.ElmRH1[1], 56);
}

TEST(ElementWindow, TypingChecksTakeBackRefusedCharactersOfTheFieldItself)
{
    struct Case {
        F field;
        std::string typed, kept;
    } cases[] = {
        {F::Text11, "101", "10"}, {F::Text11, "-", ""},   {F::Text13, "-", ""},    {F::Text4, "-", ""},
        {F::Text15, "-", "-"},    {F::Text16, "-", "-"},  {F::Text15, "-51", "-5"}, {F::Text16, "-30", "-30"},
        {F::Text13, "9001", "900"}, {F::Text4, "5", "5"},
    };
    for (const Case& c : cases) {
        Model m = DuctLine(3, {7, 5});
        OpenElement(m, 1);
        std::string& text = FieldText(m, c.field);
        text.clear();
        // The text is entered one character at a time, with its length as the caret position, so
        // each check sees the refused character at the end. For example, "101" keeps "10" and
        // "9001" keeps "900".
        for (char ch : c.typed) {
            text.push_back(ch);
            frmPropVOV_TextChange(m, c.field, static_cast<int>(text.size()));
        }
        EXPECT_EQ(text, c.kept) << c.typed;
        // Each typed change sets PropGOk, even when the character is taken back.
        EXPECT_EQ(m.run.PropGOk, 1);
    }
    // A value written by program is checked on its own field, and no other field changes.
    Model m = DuctLine(3, {7, 5});
    OpenElement(m, 1);
    const std::string other = FieldText(m, F::Text16);
    // Setting a value in code runs the same check on that field alone: "-512" keeps "-5", and
    // Text16 is untouched.
    frmPropVOV_SetText(m, F::Text15, "-512");
    EXPECT_EQ(FieldText(m, F::Text15), "-5");
    EXPECT_EQ(FieldText(m, F::Text16), other);
}

TEST(ElementWindow, ApplyValidatesEverythingBeforeStoring)
{
    Model m = DuctLine(3, {3, 5});
    m.elements.ElmOpt[1][0] = 0;
    m.elements.ElmT1[1] = -26;
    OpenElement(m, 1);
    frmPropVOV_SetOption(m, ElementOptions::Option3, 1);
    FieldText(m, F::Text2_0) = "30";
    FieldText(m, F::Text2_1) = "10"; // outlet below inlet: no power
    // HeaterKan leaves Text6 empty because the outlet is below the inlet, so there is no power to
    // show.
    HeaterKan(m);
    EXPECT_EQ(m.view.vov.c.Text6, "");
    const std::string label = m.view.main.Label4 = "valid";
    ScriptedPrompt prompt;
    EXPECT_FALSE(frmPropVOV_Command1_Click(m, prompt));
    EXPECT_EQ(prompt.texts(), std::vector<std::string>{"Проверьте ваши данные! (Check data!)"});
    // A refused OK stores nothing: the option picked on the page stays 0 in ElmOpt, ElmT1 stays
    // -26, the label stays as set, and the window stays loaded.
    EXPECT_EQ(m.elements.ElmOpt[1][0], 0); // the variant was not stored either
    EXPECT_EQ(m.elements.ElmT1[1], -26);
    EXPECT_EQ(m.view.main.Label4, label);
    EXPECT_TRUE(m.view.vov.Loaded);
}

// A water heater's water cools down on the way through; a cooler does not
// warm the air.
TEST(ElementWindow, CoilsNeedTheirTemperaturesInOrder)
{
    Model m = DuctLine(3, {3, 4, 5});
    OpenElement(m, 1);
    FieldText(m, F::Text5_0) = "70";
    FieldText(m, F::Text5_1) = "70";
    ScriptedPrompt prompt;
    // Water in 70 and out 70 is refused; with in raised to 95, OK stores both temperatures.
    EXPECT_FALSE(frmPropVOV_Command1_Click(m, prompt));
    FieldText(m, F::Text5_0) = "95";
    EXPECT_TRUE(frmPropVOV_Command1_Click(m, prompt));
    EXPECT_FLOAT_EQ(m.elements.ElmTw1[1], 95);
    EXPECT_FLOAT_EQ(m.elements.ElmTw2[1], 70);

    // A heater, water or electric, does not cool the air.
    for (int option : {0, 1}) {
        OpenElement(m, 1);
        frmPropVOV_SetOption(m, ElementOptions::Option3, option);
        FieldText(m, F::Text2_0) = "20";
        FieldText(m, F::Text2_1) = "-31";
        EXPECT_FALSE(frmPropVOV_Command1_Click(m, prompt)) << option;
        EXPECT_NE(m.elements.ElmT2[1], -31) << option;
        // Leave discards the refused page so that the next option opens from the stored values.
        frmPropVOV_Leave(m);
    }
    OpenElement(m, 1);
    FieldText(m, F::Text2_0) = "20";
    FieldText(m, F::Text2_1) = "20";
    EXPECT_TRUE(frmPropVOV_Command1_Click(m, prompt));

    OpenElement(m, 2);
    FieldText(m, F::Text7_0) = "28.5";
    FieldText(m, F::Text7_1) = "35";
    EXPECT_FALSE(frmPropVOV_Command1_Click(m, prompt));
    // The cooler's out above its in is refused, and ElmT2 of position 2 keeps its 0.
    EXPECT_FLOAT_EQ(m.elements.ElmT2[2], 0);
    // The water in order, the heater twice, the cooler.
    EXPECT_EQ(prompt.texts(), std::vector<std::string>(4, "Проверьте ваши данные! (Check data!)"));
}

TEST(ElementWindow, ReapplyingASilencerKeepsItsLength)
{
    Model m = DuctLine(3, {6, 5});
    m.sections.ElmSetK[1] = 0;
    ScriptedPrompt prompt;
    m.sections.CurSec = 1;
    // Activating the never-applied silencer applies option 1. The two rounds of opening and OK
    // below must keep that option rather than reset it.
    frmPropVOV_Activate(m, prompt);
    EXPECT_EQ(m.elements.ElmOpt[1][0], 1);
    for (int round = 0; round < 2; ++round) {
        OpenElement(m, 1);
        EXPECT_TRUE(frmPropVOV_Command1_Click(m, prompt));
        EXPECT_EQ(m.elements.ElmOpt[1][0], 1);
    }
    Model r = DuctLine(7, {6, 5});
    r.elements.ElmOpt[1][0] = 2;
    OpenElement(r, 1);
    // On the round family-7 line, stored option 2 shows "900" in the length list and is stored
    // back unchanged by OK.
    EXPECT_EQ(r.view.vov.c.Combo1.SelectedText(), "900");
    frmPropVOV_Command1_Click(r, prompt);
    EXPECT_EQ(r.elements.ElmOpt[1][0], 2);
}

TEST(ElementWindow, RestoreWritesTheStoredValuesBack)
{
    Model m = DuctLine(3, {4, 2, 11, 5});
    m.elements.ElmOpt[1][0] = 1;
    m.elements.ElmT1[1] = 30;
    m.elements.ElmTw1[1] = 4;
    m.elements.ElmRH1[1] = 60;
    OpenElement(m, 1);
    // The cooler's stored option, air in, refrigerant and humidity appear in Option4, Text7[0],
    // Text3 and Text12.
    EXPECT_EQ(m.view.vov.c.Option4, 1);
    EXPECT_EQ(m.view.vov.c.Text7[0], "30");
    EXPECT_EQ(m.view.vov.c.Text3, "4");
    EXPECT_EQ(m.view.vov.c.Text12, "60");

    m.elements.ElmOpt[2][1] = 1;
    m.elements.ElmOpt[2][0] = 2;
    m.elements.ElmB1[2] = 25;
    OpenElement(m, 2);
    // For the filter, ElmOpt[2][1] picks the option and ElmOpt[2][0] = 2 selects "F7", the third
    // class. ElmB1 appears in Text4.
    EXPECT_EQ(m.view.vov.c.Combo2.SelectedText(), "F7");
    EXPECT_EQ(m.view.vov.c.Text4, "25");

    m.elements.ElmOpt[3][0] = 2;
    m.elements.ElmRows[3] = 40;
    OpenElement(m, 3);
    // For code 11, ElmOpt index 2 becomes Combo10's ListIndex and ElmRows appears in Text11.
    EXPECT_EQ(m.view.vov.c.Combo10.ListIndex, 2);
    EXPECT_EQ(m.view.vov.c.Text11, "40");
    EXPECT_FALSE(m.view.vov.c.Command1Visible); // the window opens unchanged
}

TEST(ElementWindow, RestoreLeavesWhatTheElementDoesNotStore)
{
    // An element never applied: the window is only unloaded.
    Model m = DuctLine(3, {4, 6, 5});
    m.sections.ElmSetK[1] = 0;
    m.sections.CurSec = 1;
    frmPropVOV_Load(m);
    // With ElmSetK 0, restore only unloads the window that Load opened.
    ElmtPropRestore(m);
    EXPECT_FALSE(m.view.vov.Loaded);

    // A freon cooler: the refrigerant box takes the stored value, the water
    // inlet box keeps what the window loaded.
    m.sections.ElmSetK[1] = 1;
    m.elements.ElmOpt[1][0] = 1;
    m.elements.ElmTw1[1] = 3;
    ElmtPropRestore(m);
    EXPECT_TRUE(m.view.vov.Loaded);
    // The freon cooler's refrigerant box takes the stored 3, while Text8[0] keeps the "7" the load
    // put there.
    EXPECT_EQ(m.view.vov.c.Text3, "3");
    EXPECT_EQ(m.view.vov.c.Text8[0], "7");

    // A silencer of a rectangular line: the window is set up, its length
    // list left alone.
    m.sections.CurSec = 2;
    m.elements.ElmOpt[2][0] = 3;
    ElmtPropRestore(m);
    EXPECT_TRUE(m.view.vov.Loaded);
    const int loadedLength = m.view.vov.c.Combo1.ListIndex;
    Model r = DuctLine(3, {6, 5});
    r.elements.ElmOpt[1][0] = 1;
    r.sections.CurSec = 1;
    ElmtPropRestore(r);
    // Restoring a rectangular-line silencer leaves the length list at the index a fresh load
    // gives, whatever option is stored.
    EXPECT_EQ(r.view.vov.c.Combo1.ListIndex, loadedLength);
}

// Escape leaves a changed page unapplied: the element keeps its values and
// the opener sees no change.
TEST(ElementWindow, EscapeAppliesNothing)
{
    Model m = DuctLine(3, {7, 5});
    for (int leave = 0; leave < 2; ++leave) {
        OpenElement(m, 1);
        frmPropVOV_SetText(m, F::Text13, "2000");
        // Typing marks the page changed, and Leave both unloads the window and clears PropGOk.
        // ElmEff keeps 0 in both rounds.
        EXPECT_EQ(m.run.PropGOk, 1);
        frmPropVOV_Leave(m);
        EXPECT_FALSE(m.view.vov.Loaded);
        EXPECT_EQ(m.run.PropGOk, 0);
        EXPECT_FLOAT_EQ(m.elements.ElmEff[1], 0);
    }
    OpenElement(m, 1);
    frmPropVOV_SetText(m, F::Text13, "2000");
    ScriptedPrompt prompt;
    // Only OK stores the typed 2000 and leaves PropGOk at 1.
    EXPECT_TRUE(frmPropVOV_Command1_Click(m, prompt));
    EXPECT_EQ(m.run.PropGOk, 1);
    EXPECT_FLOAT_EQ(m.elements.ElmEff[1], 2000);
}

// The close box applies a page the user changed, as OK does: the element
// takes what the page shows, the results go and the opener sees the change.
// A page left as it was keeps everything, however its fields were left; a
// page that cannot be stored keeps the window open with OK's message.
TEST(ElementWindow, TheCloseBoxAppliesAChangedPageOnly)
{
    const struct {
        const char* name;
        int family, code;
        F field;
        const char* typed;
        const char* shown; // after the field's leave check
    } cases[] = {
        {"monoblock block outlet", 1, 10, F::Text2_1, "22", "22"},
        {"mini supply heater outlet", 2, 3, F::Text2_1, "100", "40"},
        {"rectangular line heater outlet", 3, 3, F::Text2_1, "22", "22"},
        {"rectangular line cooler outlet", 3, 4, F::Text7_1, "18", "18"},
        {"round line recuperator flow", 7, 7, F::Text13, "2000", "2000"},
        {"monoblock mixing share", 1, 11, F::Text11, "30", "30"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Model m = DuctLine(c.family, {c.code, 5});
        ScriptedPrompt prompt;
        m.sections.ElmSetK[1] = 0;
        // The family-2 heater is applied through the electric heater path; the others are applied
        // by activation with ElmSetK 0.
        if (c.family == 2) frmPropVOV_ElectricHeaterApply(m);
        else ASSERT_TRUE(frmPropVOV_Activate(m, prompt));
        // The results are marked valid so the loop can see whether the close box drops them.
        m.run.Set(Verdict::Valid);
        // Snapshot of the applied element, compared after each close.
        const ChannelElement stored = TakeChannelElement(m, 1);

        // The field only left, then a value typed and left.
        for (const bool typed : {false, true}) {
            OpenElement(m, 1);
            if (typed) frmPropVOV_SetText(m, c.field, c.typed);
            frmPropVOV_LostFocus(m, prompt, c.field);
            if (typed) {
                ASSERT_EQ(FieldText(m, c.field), c.shown);
            }
            EXPECT_TRUE(frmPropVOV_QueryUnload(m, prompt));
            EXPECT_FALSE(m.view.vov.Loaded);
            // Only a typed change counts: PropGOk becomes 1, the results go and the element
            // differs from the snapshot. A field that was only left keeps all three.
            EXPECT_EQ(m.run.PropGOk, typed ? 1 : 0);
            EXPECT_EQ(m.run.CalcOk(), typed ? 0 : 1);
            EXPECT_EQ(TakeChannelElement(m, 1) == stored, !typed);
        }
        OpenElement(m, 1);
        // Reopening shows the value the close box stored, after its leave check; for example, the
        // mini supply's 100 becomes 40.
        EXPECT_EQ(FieldText(m, c.field), c.shown);

        // An empty field cannot be stored: the close box refuses, the window stays open and OK's
        // message is shown.
        FieldText(m, c.field) = "";
        EXPECT_FALSE(frmPropVOV_QueryUnload(m, prompt));
        EXPECT_TRUE(m.view.vov.Loaded);
        EXPECT_EQ(prompt.texts(), std::vector<std::string>{"Проверьте ваши данные! (Check data!)"});
    }
}

TEST(ElementWindow, DoubleClickOpensAndConfirms)
{
    Model m = DuctLine(7, {1, 3, 2, 5});
    m.view.vov.Check6 = 1;
    ScriptedPrompt prompt;
    FakeChannelWindows windows(m, prompt);
    // The fake window activates, chooses heater option 1 and confirms with OK, as the user would
    // on the opened page.
    windows.edit = [&](Model& w) {
        frmPropVOV_Activate(w, prompt);
        frmPropVOV_SetOption(w, ElementOptions::Option3, 1);
        frmPropVOV_Command1_Click(w, prompt);
    };
    m.sections.CurSec = 1;
    ShowChannelElementProperties(m, windows);
    // Position 1 holds the damper, code 1, so no properties window is opened.
    EXPECT_EQ(windows.properties, 0); // not for a damper
    m.sections.CurSec = 2;
    const auto redraws = m.view.main.Picture2Redraws;
    ShowChannelElementProperties(m, windows);
    EXPECT_EQ(windows.properties, 1);
    EXPECT_EQ(m.elements.ElmOpt[2][0], 1);
    EXPECT_EQ(m.view.vov.Check6, 0); // the line holds a heater
    // The heater takes option 1, the exhaust flag is cleared because the line holds a heater, and
    // the main drawing is redrawn once.
    EXPECT_EQ(m.view.main.Picture2Redraws, redraws + 1);

    windows.edit = [&](Model& w) {
        frmPropVOV_Activate(w, prompt);
        // On this round line the filter at position 3 opens with the first Option2 hidden, Combo2
        // disabled and Combo7 hidden.
        EXPECT_FALSE(w.view.vov.c.Option2Ctl[0].Visible);
        EXPECT_FALSE(w.view.vov.c.Combo2.Enabled);
        EXPECT_FALSE(w.view.vov.c.Combo7.Visible);
    };
    m.sections.CurSec = 3;
    ShowChannelElementProperties(m, windows);
}

TEST(ElementWindow, ExhaustFanClearsTheSensors)
{
    Model m = DuctLine(3, {5});
    OpenElement(m, 1);
    // Choosing the exhaust fan clears all three sensor flags and disables them.
    frmPropVOV_Check6_Click(m, 1);
    EXPECT_EQ(m.view.vov.c.Sensor, (std::array<std::uint8_t, 3>{0, 0, 0}));
    EXPECT_FALSE(m.view.vov.c.SensorsEnabled);
    frmPropVOV_Unload(m);
    // Unloading keeps Check6 at 1 in the window's view.
    EXPECT_EQ(m.view.vov.Check6, 1);
}

} // namespace
} // namespace qo
