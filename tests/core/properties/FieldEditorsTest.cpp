#include <gtest/gtest.h>

#include "PropTestUnit.h"
#include "core/support/BoxLeaves.h"
#include "properties/FieldEditors.h"

namespace qo {
namespace {

// Sections: 1 water heater (12), 2 electric heater (48), 3 cooler (10),
// 4 recuperator (42), 5 humidifier (62), 6 mixing (18).
class FieldEditorsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m.view.props.Combo7.ListIndex = 0;
        m.run.Set(Verdict::Valid);
    }
    void On(int sec) { m.sections.CurSec = static_cast<std::uint8_t>(sec); }
    std::uint8_t E() const { return m.sections.ElmNo[m.sections.CurSec][1]; }
    BoxLeave Leave(const std::string& box, const std::string& text)
    {
        *PropBoxText(m, box) = text;
        return PropTextLostFocus(m, prompt, box);
    }

    Model m = test::PropUnit({12, 48, 10, 42, 62, 18});
    ScriptedPrompt prompt;
};

TEST_F(FieldEditorsTest, ClampsToTheBoundsAndStoresWhatTheBoxShows)
{
    struct Case {
        int sec;
        const char* box;
        const char* typed;
        const char* shown;
        double stored;
    };
    const Case cases[] = {
        {1, "Text2_0", "25", "20", 20},    {1, "Text2_0", "-75", "-60", -60}, {1, "Text2_0", "20", "20", 20},
        {1, "Text2_0", "-60", "-60", -60}, {1, "Text2_1", "3", "5", 5},       {2, "Text2_1", "3", "3", 3},
        {1, "Text2_1", "120", "100", 100}, {1, "Text23", "5", "10", 10},      {1, "Text23", "55.4", "55.4", 55},
        {1, "Text5_0", "170", "160", 160}, {1, "Text5_1", "30", "40", 40},    {3, "Text8_0", "10", "15", 15},
        {3, "Text8_1", "40", "35", 35},    {3, "Text9", "90", "80", 80},      {4, "Text16", "-45", "-40", -40},
        {4, "Text14", "5", "10", 10},      {4, "Text15", "45", "40", 40},     {4, "Text17", "101", "100", 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.typed);
        On(c.sec);
        // The partner of a pair holds a valid value.
        for (const char* box : {"Text2_0", "Text2_1", "Text5_0", "Text5_1"}) *PropBoxText(m, box) = "20";
        // The heater's partner leaves the air warmer than it came in.
        *PropBoxText(m, "Text2_0") = "-60";
        *PropBoxText(m, "Text5_0") = "95";
        *PropBoxText(m, "Text5_1") = "70";
        // The cooler's partner leaves the air cooler than it came in.
        *PropBoxText(m, "Text8_0") = "35";
        *PropBoxText(m, "Text8_1") = "8";
        m.sections.ElmUser[c.sec][1] = 0;
        EXPECT_EQ(Leave(c.box, c.typed), BoxLeave::Accepted);
        EXPECT_EQ(*PropBoxText(m, c.box), c.shown);
        const std::string box = c.box;
        const ElementData& el = m.elements;
        const double stored = box == "Text2_0" || box == "Text8_0" || box == "Text16" ? el.ElmT1[E()]
                              : box == "Text2_1" || box == "Text8_1" || box == "Text15" ? el.ElmT2[E()]
                              : box == "Text5_0"                                      ? el.ElmTw1[E()]
                              : box == "Text5_1"                                      ? el.ElmTw2[E()]
                              : box == "Text17"                                       ? el.ElmRH2[E()]
                                                                                      : el.ElmRH1[E()];
        EXPECT_DOUBLE_EQ(stored, c.stored);
        EXPECT_EQ(m.sections.ElmUser[c.sec][1], 1);
        EXPECT_EQ(m.run.CalcOk(), 0);
        EXPECT_TRUE(prompt.shown.empty());
    }
}

// A box left showing what the element of its slot holds changes nothing:
// the element is not marked and the results stay. Another value, however
// near, is taken and the results go.
TEST_F(FieldEditorsTest, ABoxShowingWhatItsElementHoldsChangesNothing)
{
    struct Case {
        int sec;
        const char* box;
        const char* held;    // what the box shows of the element's value
        const char* another; // a value the element does not hold
    };
    const Case cases[] = {
        {1, "Text2_0", "-26", "-25.5"}, {1, "Text2_1", "20", "20.5"}, {1, "Text23", "55", "56"},   {1, "Text5_0", "95", "94.5"},
        {2, "Text2_1", "3", "2"},       {3, "Text8_0", "28", "27"},   {3, "Text8_1", "18.3", "18"}, {3, "Text9", "55.4", "54"},
        {4, "Text16", "-26", "-20"},    {4, "Text17", "30", "31"},    {6, "Text10", "25", "24.5"}, {6, "Text11", "25", "26"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.held);
        On(c.sec);
        ElementData& el = m.elements;
        el.ElmT1[E()] = c.sec == 3 ? 28 : -26;
        el.ElmT2[E()] = c.sec == 3 ? 18.3f : c.sec == 2 ? 3 : c.sec == 6 ? 25 : 20;
        el.ElmTw1[E()] = 95;
        el.ElmTw2[E()] = 70;
        el.ElmRH1[E()] = 55;
        el.ElmRH2[E()] = 30;
        el.ElmRows[E()] = 25;
        // The page shows the element's values in every box of the group.
        for (const auto& [box, value] : {std::pair{"Text2_0", "-26"}, {"Text2_1", c.sec == 2 ? "3" : "20"}, {"Text23", "55"},
                                         {"Text5_0", "95"}, {"Text5_1", "70"}, {"Text8_0", "28"}, {"Text8_1", "18.3"},
                                         {"Text9", "55"}, {"Text16", "-26"}, {"Text17", "30"}})
            *PropBoxText(m, box) = value;
        const ElementData before = el;
        m.sections.ElmUser[c.sec][1] = 0;
        m.run.Set(Verdict::Valid);
        EXPECT_EQ(Leave(c.box, c.held), BoxLeave::Accepted);
        EXPECT_EQ(m.sections.ElmUser[c.sec][1], 0);
        EXPECT_EQ(m.run.CalcOk(), 1);
        EXPECT_EQ(el.ElmT1, before.ElmT1);
        EXPECT_EQ(el.ElmT2, before.ElmT2);
        EXPECT_EQ(el.ElmRH1, before.ElmRH1);

        EXPECT_EQ(Leave(c.box, c.another), BoxLeave::Accepted);
        EXPECT_EQ(m.sections.ElmUser[c.sec][1], 1);
        EXPECT_EQ(m.run.CalcOk(), 0);
        EXPECT_TRUE(prompt.shown.empty());
    }
}

// A cooler does not warm the air: an outlet above the inlet, typed in
// either box, is refused with the cooler's message, goes back to the user
// and is not stored; the results stay.
TEST_F(FieldEditorsTest, ACoolerOutletAboveItsInletIsRefused)
{
    for (const char* box : {"Text8_0", "Text8_1"}) {
        SCOPED_TRACE(box);
        On(3);
        m.elements.ElmT1[E()] = 28.5f;
        m.elements.ElmT2[E()] = 20;
        m.sections.ElmUser[3][1] = 0;
        prompt.shown.clear();
        *PropBoxText(m, "Text8_0") = "28.5";
        *PropBoxText(m, "Text8_1") = "20";
        EXPECT_EQ(Leave(box, std::string(box) == "Text8_0" ? "18" : "35"), test::kToldFocusBack);
        // The box left names what it takes beside the other box's temperature.
        const std::string allowed = std::string(box) == "Text8_0" ? "20...35" : "8...28.5";
        EXPECT_EQ(prompt.texts(), std::vector<std::string>{"Ошибка в параметрах охладителя! Допустимые значения: " + allowed + "."});
        EXPECT_FLOAT_EQ(m.elements.ElmT1[E()], 28.5f);
        EXPECT_FLOAT_EQ(m.elements.ElmT2[E()], 20);
        EXPECT_EQ(m.sections.ElmUser[3][1], 0);
        EXPECT_EQ(m.run.CalcOk(), 1);
    }
    // The outlet at the inlet's temperature is taken.
    EXPECT_EQ(Leave("Text8_1", "28.5"), BoxLeave::Accepted);
    EXPECT_FLOAT_EQ(m.elements.ElmT2[E()], 28.5f);
}

// The range a refusal names for a coil's air box: its own, narrowed by the
// other box's temperature as that box's range keeps it (a number typed
// there beyond its limit, not yet left, counts as the limit).
TEST_F(FieldEditorsTest, ACoilBoxsRangeTakesTheOtherBoxAsItsRangeKeepsIt)
{
    struct Case {
        int sec;
        const char* box;
        std::pair<const char*, const char*> other; // the other box and its text
        const char* range;
    };
    const Case cases[] = {
        {1, "Text2_1", {"Text2_0", "10"}, "10...100"},  {1, "Text2_1", {"Text2_0", "30"}, "20...100"},
        {2, "Text2_1", {"Text2_0", "30"}, "20...100"},  {1, "Text2_0", {"Text2_1", "12"}, "-60...12"},
        {1, "Text2_0", {"Text2_1", "x"}, "-60...20"},   {3, "Text8_1", {"Text8_0", "28.5"}, "8...28.5"},
        {3, "Text8_1", {"Text8_0", "40"}, "8...35"},    {3, "Text8_0", {"Text8_1", "20"}, "20...35"},
        {3, "Text8_0", {"Text8_1", "40"}, "35...35"},   {3, "Text9", {"Text8_0", "40"}, "20...80"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " beside " + c.other.first + " " + c.other.second);
        On(c.sec);
        *PropBoxText(m, c.other.first) = c.other.second;
        const NumberBounds bounds = PropFieldBounds(m, c.box);
        EXPECT_EQ(bounds.lower.value_or("none") + "..." + bounds.upper.value_or("none"), c.range);
    }
}

// A refusal's range speaks the language of the message it follows: the
// cooler's message exists in Russian only, so its range is Russian under
// both language settings; the heater's message and range are English in
// English.
TEST_F(FieldEditorsTest, ARefusalsRangeSpeaksTheLanguageOfItsMessage)
{
    for (const int lang : {0, 1}) {
        SCOPED_TRACE(lang);
        m.unit.LangEng = static_cast<std::uint8_t>(lang);
        prompt.shown.clear();
        On(3);
        *PropBoxText(m, "Text8_0") = "30";
        EXPECT_EQ(Leave("Text8_1", "32"), test::kToldFocusBack);
        On(1);
        *PropBoxText(m, "Text2_0") = "10";
        EXPECT_EQ(Leave("Text2_1", "5"), test::kToldFocusBack);
        const std::vector<std::string> told = {
            "Ошибка в параметрах охладителя! Допустимые значения: 8...30.",
            lang != 0 ? "Heater error! Allowed values: 10...100." : "Ошибка в параметрах нагревателя! Допустимые значения: 10...100."};
        EXPECT_EQ(prompt.texts(), told);
    }
}

// A coil's pair is checked in the element windows' one order: each box is
// kept within its range first, then the pair as the boxes show it refused.
TEST_F(FieldEditorsTest, ACoilPairIsClampedBeforeItIsRefused)
{
    On(3);
    *PropBoxText(m, "Text8_0") = "30";
    EXPECT_EQ(Leave("Text8_1", "40"), test::kToldFocusBack);
    EXPECT_EQ(*PropBoxText(m, "Text8_1"), "35");
    EXPECT_EQ(prompt.texts(), std::vector<std::string>{"Ошибка в параметрах охладителя! Допустимые значения: 8...30."});
}

TEST_F(FieldEditorsTest, NotANumberGoesBackWithNoMessage)
{
    for (const char* box : {"Text2_0", "Text9", "Text25", "Text6", "Text11"}) {
        SCOPED_TRACE(box);
        EXPECT_EQ(Leave(box, "abc"), test::kFocusBack);
        EXPECT_EQ(Leave(box, ""), test::kFocusBack);
    }
    EXPECT_TRUE(prompt.shown.empty());
    EXPECT_EQ(m.run.CalcOk(), 1);
}

TEST_F(FieldEditorsTest, AGroupMemberWithoutANumberShowsTheGroupsMessageAndChangesNothing)
{
    struct Case {
        int sec;
        const char* box;
        const char* partner;
        int lang;
        const char* message;
    };
    const Case cases[] = {
        {1, "Text2_0", "Text2_1", 0, "Ошибка в параметрах нагревателя!"},
        {1, "Text2_0", "Text2_1", 1, "Heater error!"},
        {1, "Text5_1", "Text5_0", 1, "Ошибка в параметрах подогревателя!"},
        {3, "Text8_0", "Text8_1", 1, "Ошибка в параметрах охладителя!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        On(c.sec);
        m.unit.LangEng = static_cast<std::uint8_t>(c.lang);
        prompt.shown.clear();
        m.elements.ElmT1[E()] = 1;
        m.elements.ElmTw2[E()] = 1;
        *PropBoxText(m, c.partner) = "x";
        EXPECT_EQ(Leave(c.box, "1000"), test::kTold);
        EXPECT_EQ(prompt.texts(), std::vector<std::string>{c.message});
        EXPECT_EQ(prompt.shown.front().icon, PromptIcon::Exclamation);
        EXPECT_EQ(*PropBoxText(m, c.box), "1000"); // box and model agree: nothing clamped, nothing stored
        EXPECT_FLOAT_EQ(m.elements.ElmT1[E()], 1);
        EXPECT_FLOAT_EQ(m.elements.ElmTw2[E()], 1);
        EXPECT_EQ(m.run.CalcOk(), 1);
    }
}

TEST_F(FieldEditorsTest, NoElementInTheSlotShowsTheMessageAndStoresNothing)
{
    On(1);
    m.view.props.Combo7.ListIndex = 1;
    *PropBoxText(m, "Text2_1") = "20";
    EXPECT_EQ(Leave("Text2_0", "25"), test::kTold);
    EXPECT_EQ(prompt.texts(), std::vector<std::string>{"Ошибка в параметрах нагревателя!"});
    On(4);
    m.unit.LangEng = 1;
    prompt.shown.clear();
    EXPECT_EQ(Leave("Text14", "50"), test::kTold);
    EXPECT_EQ(prompt.texts(), std::vector<std::string>{"Recuperator/regenerator or humidifier properties error!"});
    On(3);
    prompt.shown.clear();
    EXPECT_EQ(Leave("Text9", "50"), test::kFocusBack);
    EXPECT_TRUE(prompt.shown.empty());
}

TEST_F(FieldEditorsTest, HumidifierBoxesAreClampedMarkedButNotStored)
{
    On(5);
    const auto before = m.elements.ElmT1;
    EXPECT_EQ(Leave("Text25", "-70"), BoxLeave::Accepted);
    EXPECT_EQ(m.view.props.Text25, "-50");
    EXPECT_EQ(m.elements.ElmT1, before);
    EXPECT_EQ(m.sections.ElmUser[5][1], 1);
    EXPECT_EQ(m.run.CalcOk(), 0);
    Leave("Text27", "0");
    EXPECT_EQ(m.view.props.Text27, "1");
}

TEST_F(FieldEditorsTest, MixingRefusesOutOfRangeWithoutStoring)
{
    On(6);
    struct Case {
        const char* box;
        const char* typed;
        BoxLeave check;
        double stored; // the element's value afterwards
    };
    m.elements.ElmT2[E()] = 25;
    m.elements.ElmRows[E()] = 25;
    const Case cases[] = {
        {"Text10", "70", test::kFocusBack, 25},
        {"Text10", "-10.5", BoxLeave::Accepted, -10.5},
        {"Text11", "150", test::kFocusBack, 25},
        {"Text11", "300", test::kFocusBack, 25},
        {"Text11", "word", test::kFocusBack, 25},
        {"Text11", "40.4", BoxLeave::Accepted, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.typed);
        m.run.Set(Verdict::Valid);
        EXPECT_EQ(Leave(c.box, c.typed), c.check);
        const double stored = std::string(c.box) == "Text10" ? m.elements.ElmT2[E()] : m.elements.ElmRows[E()];
        EXPECT_FLOAT_EQ(static_cast<float>(stored), static_cast<float>(c.stored));
        EXPECT_EQ(m.run.CalcOk(), c.check == BoxLeave::Accepted ? 0 : 1);
        if (c.check == BoxLeave::Accepted) {
            m.elements.ElmT2[E()] = 25;
            m.elements.ElmRows[E()] = 25;
        }
    }
    EXPECT_TRUE(prompt.shown.empty());
}

TEST_F(FieldEditorsTest, TypingEnablesCalculateAndAFanLimitMarksAtOnce)
{
    m.view.props.Command2Enabled = false;
    PropTextChange(m, "Text2_0");
    EXPECT_TRUE(m.view.props.Command2Enabled);
    EXPECT_EQ(m.run.CalcOk(), 1);
    On(1);
    PropTextChange(m, "Text18");
    EXPECT_EQ(m.run.CalcOk(), 0);
    EXPECT_EQ(m.sections.ElmUser[1][1], 1);
}

TEST_F(FieldEditorsTest, WhileFillingNothingIsMarked)
{
    On(1);
    m.run.FormFill = 1;
    PropTextChange(m, "Text19");
    EXPECT_EQ(m.sections.ElmUser[1][1], 0);
    EXPECT_EQ(m.run.CalcOk(), 1);
}

} // namespace
} // namespace qo
