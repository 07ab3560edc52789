/*
 * Checks how a section code maps to the entries of the properties window's element list, with the
 * pages they open and the filter class shown, and how a tab click fills that list. A click also
 * reselects the element each section last had and refreshes the defaults of values left at zero.
 * Units come from PropUnit, tabs are chosen by index or SelectTab, and the window state is read
 * back.
 */
#include <gtest/gtest.h>

#include "PropTestUnit.h"
#include "properties/SectionTabs.h"

namespace qo {
namespace {

// One case per code: names and pages run in parallel, and an empty filterClass means no class is
// shown.
struct EntriesCase {
    std::uint8_t code;
    int lang;
    std::vector<std::string> names;
    std::vector<std::uint8_t> pages;
    std::string filterClass;
};

TEST(ElementEntries, BySectionCode)
{
    const EntriesCase cases[] = {
        {1, 1, {"Filter", "Heater", "Fan"}, {1, 2, 0}, "4"},
        {2, 0, {"Фильтр", "Нагрев", "Вентилятор"}, {1, 2, 0}, "4"},
        {28, 0, {"Фильтр", "Нагреватель"}, {1, 2}, "5"},
        {26, 0, {"Фильтр", "Нагреватель"}, {1, 2}, "4"},
        {6, 1, {"Top", "Filter"}, {4, 1}, "3"},
        {27, 0, {"Смешение", "Фильтр", "Нагреватель"}, {5, 1, 2}, ""},
        {31, 1, {"Fan", "Silencer"}, {0, 4}, ""},
        {44, 0, {"Регенератор"}, {6}, ""},
        {46, 1, {"Reserve Fan"}, {4}, ""},
        {62, 1, {"Камера орошения"}, {7}, ""},
        {59, 0, {"Фильтр"}, {1}, "9"},
        {47, 0, {}, {}, ""},
        {99, 1, {}, {}, ""},
    };
    for (const EntriesCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.code));
        std::vector<std::string> names;
        std::vector<std::uint8_t> pages;
        // Entries are gathered in order, so both their order and their count are checked; codes 47
        // and 99 give none.
        for (const ElementEntry& e : ElementEntries(c.code, c.lang)) {
            names.push_back(e.name);
            pages.push_back(e.page);
        }
        EXPECT_EQ(names, c.names);
        EXPECT_EQ(pages, c.pages);
        EXPECT_EQ(ShownFilterClass(c.code), c.filterClass);
    }
}

TEST(TabStrip1_Click, ListsTheSectionAndReselectsItsRememberedElement)
{
    Model m = test::PropUnit({1, 12, 47});
    ScriptedPrompt prompt;
    m.unit.LangEng = 1;
    // Entry 2 (Fan) is remembered for section 1, so the click selects it instead of the first
    // entry.
    m.sections.SecChg[1] = 2;
    m.view.props.TabStrip1.ListIndex = 0;
    TabStrip1_Click(m, prompt);
    EXPECT_EQ(m.sections.CurSec, 1);
    EXPECT_EQ(m.view.props.Combo7.List, (std::vector<std::string>{"Filter", "Heater", "Fan"}));
    EXPECT_EQ(m.view.props.Combo7.ListIndex, 2);
    EXPECT_EQ(m.view.props.Label85.Shown(), "4");
    EXPECT_TRUE(*m.view.props.Frame1[0].Visible);
    EXPECT_EQ(m.run.PropTabSw, 0);
    EXPECT_TRUE(prompt.shown.empty());

    // Leaving section 1 and returning must keep its remembered entry.
    SelectTab(m, prompt, 1);
    EXPECT_EQ(m.sections.CurSec, 2);
    EXPECT_EQ(m.view.props.Combo7.ListIndex, 0);
    EXPECT_TRUE(*m.view.props.Frame1[2].Visible);
    SelectTab(m, prompt, 0);
    EXPECT_EQ(m.view.props.Combo7.ListIndex, 2); // the element last chosen there

    // A section with no elements: empty list, nothing selected, empty chart box.
    SelectTab(m, prompt, 2);
    EXPECT_TRUE(m.view.props.Combo7.List.empty());
    EXPECT_EQ(m.view.props.Combo7.ListIndex, -1);
    EXPECT_EQ(m.view.props.Picture1Chart, PropChart::None);
}

TEST(TabStrip1_Click, RefreshesTheDefaultsOfElementsNotEdited)
{
    Model m = test::PropUnit({12});
    ScriptedPrompt prompt;
    const auto e = m.sections.ElmNo[1][1];
    // A zero ElmTw1 counts as not edited, so the click refills it with 95 and shows that value.
    m.elements.ElmTw1[e] = 0;
    m.view.props.TabStrip1.ListIndex = 0;
    TabStrip1_Click(m, prompt);
    EXPECT_FLOAT_EQ(m.elements.ElmTw1[e], 95.0f);
    EXPECT_EQ(m.view.props.Text5[0].Shown(), "95");
}

} // namespace
} // namespace qo
