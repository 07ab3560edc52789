// The row lists beside the heater's and the cooler's row boxes show the rows
// the element uses and are not chosen from.
#include <gtest/gtest.h>

#include "PropTestUnit.h"
#include "properties/ElementPages.h"
#include "properties/PropertiesLoad.h"
#include "properties/SectionTabs.h"

namespace qo {
namespace {

struct RowCase {
    int section;      // position in the unit below
    int entry;        // element entry of its list
    int rows;         // the element's rows
    const char* list; // the list beside its row box
    int shown;        // the entry that list shows (-1 none)
};

TEST(RowLists, ShowTheRowsOfTheElementShown)
{
    // 1 fan with heater, 4 water heater, 5 cooler with its rows, 6 heater and cooler.
    const RowCase cases[] = {
        {4, 0, 2, "Combo5", 0}, {4, 0, 3, "Combo5", 1}, {1, 1, 2, "Combo5", 0}, {4, 0, 1, "Combo5", -1},
        {5, 0, 2, "Combo6", 0}, {5, 0, 3, "Combo6", 1}, {5, 0, 4, "Combo6", 2}, {6, 1, 3, "Combo6", 1},
    };
    for (int lang : {0, 1})
    for (const RowCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "section " << c.section << " rows " << c.rows << " language " << lang);
        Model m = test::PropUnit({1, 6, 48, 12, 11, 8});
        m.unit.LangEng = static_cast<std::uint8_t>(lang);
        PropFormLoad(m);
        PropWindowState& p = m.view.props;
        const ListState& list = std::string(c.list) == "Combo5" ? p.Combo5 : p.Combo6;
        EXPECT_FALSE(list.Enabled);
        m.sections.CurSec = static_cast<std::uint8_t>(c.section);
        p.Combo7.List.clear();
        p.Combo7Pages.clear();
        for (const ElementEntry& e : ElementEntries(m.sections.SecType[c.section], m.unit.LangEng)) {
            p.Combo7.List.push_back(e.name);
            p.Combo7Pages.push_back(e.page);
        }
        m.elements.ElmRows[m.sections.ElmNo[c.section][c.entry + 1]] = static_cast<std::uint8_t>(c.rows);
        p.Combo7.ListIndex = c.entry;
        Combo7_Click(m);
        EXPECT_EQ(list.ListIndex, c.shown);
        EXPECT_FALSE(list.Enabled);
    }
}

} // namespace
} // namespace qo
