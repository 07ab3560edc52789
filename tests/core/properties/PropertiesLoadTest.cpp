#include <gtest/gtest.h>

#include <algorithm>

#include "PropTestUnit.h"
#include "properties/PropertiesLoad.h"

namespace qo {
namespace {

TEST(PropFormLoad, MethodListInTheLanguageDropsTheDriveMethods)
{
    Model m;
    m.view.props.Combo2.List.push_back("Дросселирование  сети или изменение зазора");
    m.view.props.Combo2.List.push_back("Шкивы");
    m.view.props.Combo2.ListIndex = 3;
    m.unit.LangEng = 1;
    PropFormLoad(m);
    EXPECT_EQ(m.view.props.Combo2.List, (std::vector<std::string>{"Frq Regulation Or Direct", "Frq Regulation Only"}));
    EXPECT_EQ(m.view.props.Combo2.ListIndex, 0);

    m.view.props.Combo2.ListIndex = 1;
    m.unit.LangEng = 0;
    PropFormLoad(m);
    EXPECT_EQ(m.view.props.Combo2.List, FanMethodList().List);
    EXPECT_EQ(m.view.props.Combo2.ListIndex, 1);
    // The method's handler ran while the window was being filled: its captions, the invalidation.
    EXPECT_EQ(m.view.props.Label56.Shown(), "f, Гц");
    EXPECT_EQ(m.run.FormFill, 0);
}

TEST(PropFormLoad, ListsAfterRepeatedLoads)
{
    Model m;
    m.view.main.Combo2.List = {"A-6", "A-7", "A-8"};
    m.view.main.Combo2.ListIndex = 1;
    for (int lang : {1, 0, 1}) {
        m.unit.LangEng = static_cast<std::uint8_t>(lang);
        PropFormLoad(m);
    }
    EXPECT_EQ(m.view.props.Combo4.ListIndex, 1); // the main window's size, among its entries
    EXPECT_EQ(m.view.props.Combo5.List, (std::vector<std::string>{"2", "3"}));
    EXPECT_EQ(m.view.props.Combo5.ListIndex, 1);
    EXPECT_EQ(m.view.props.Combo6.List, (std::vector<std::string>{"2", "3", "4"}));
    EXPECT_EQ(m.view.props.Combo6.ListIndex, 2);
    EXPECT_EQ(m.run.FormFill, 0);
}

// A unit of five sections, the main window's size list on entry `size` and
// the properties window loaded.
Model LoadedPropUnit(int size)
{
    Model m = test::PropUnit({1, 12, 7, 13, 10});
    m.view.main.Combo2.List = {"A-6", "A-12"};
    m.view.main.Combo2.ListIndex = size;
    PropFormLoad(m);
    return m;
}

TEST(Form_Activate, OneTabPerSectionAndTheCurrentSectionShown)
{
    Model m = LoadedPropUnit(0);
    ScriptedPrompt prompt;
    test::RecordingHost host;
    m.view.main.Combo2.ListIndex = 1; // another size in the main window
    m.sections.CurSec = 3;
    Form_Activate(m, prompt, host);
    EXPECT_EQ(m.view.props.TabStrip1.List, (std::vector<std::string>{"Секц. 1", "Секц. 2", "Секц. 3", "Секц. 4", "Секц. 5"}));
    EXPECT_EQ(m.view.props.TabStrip1.ListIndex, 2);
    EXPECT_EQ(m.view.props.Combo7.List, std::vector<std::string>{"Фильтр"});
    EXPECT_EQ(m.view.props.Combo4.ListIndex, 1);
    EXPECT_EQ(m.view.props.Combo1.SelectedText(), "630Z");
    EXPECT_EQ(host.calls, (std::vector<std::string>{"size1", "FanChart"}));
    EXPECT_TRUE(*m.view.props.Frame8.Visible);

    m.unit.UnitType = 8;
    m.unit.LangEng = 1;
    Form_Activate(m, prompt, host);
    EXPECT_EQ(m.view.props.TabStrip1.List.front(), "Sect. 1");
    EXPECT_FALSE(*m.view.props.Frame8.Visible);

    // While the windows are being filled the tabs are rebuilt and nothing else.
    m.run.FormFill = 1;
    m.sections.CurSec = 1;
    Form_Activate(m, prompt, host);
    EXPECT_EQ(m.view.props.TabStrip1.ListIndex, -1);
    EXPECT_EQ(m.view.props.Combo7.List, std::vector<std::string>{"Filter"}); // unchanged
}

// A language switch reloads the window; a run after it stays valid when
// the window is opened, since the size list kept the main window's size.
TEST(Form_Activate, AfterAReloadKeepsTheResultsOfARun)
{
    Model m = LoadedPropUnit(1);
    ScriptedPrompt prompt;
    test::RecordingHost host;
    EXPECT_EQ(m.view.props.Combo4.ListIndex, 1);
    m.run.Set(Verdict::Valid);
    m.sections.CurSec = 1;
    Form_Activate(m, prompt, host);
    for (const char* call : {"size1", "FanChart"})
        EXPECT_EQ(std::count(host.calls.begin(), host.calls.end(), call), 0) << call;
    EXPECT_EQ(m.run.CalcOk(), 1);
}

TEST(PropSizeSelect, FollowsTheMainSizeAndOffersItsWheels)
{
    Model m;
    m.unit.SizeNo = 35;
    m.view.main.Combo2.List = {"A-30", "A-35"};
    PropSizeSelect(m, 1);
    EXPECT_EQ(m.view.props.Combo4.ListIndex, 1);
    EXPECT_EQ(m.view.props.Combo1.List, (std::vector<std::string>{"10Z", "11Z"}));
    EXPECT_EQ(m.view.props.Combo1.ListIndex, 0);
}

} // namespace
} // namespace qo
