/*
 * Maps each section code to the elements the properties window lists for it, with each element's
 * page and the filter class the code shows, and rebuilds that list when a section tab is chosen.
 * ElementEntries and ShownFilterClass both look the code up in one table, scanning its rows in
 * order. TabStrip1_Click fills Combo7 and its parallel page list from ElementEntries, sets the
 * filter label, refreshes the element defaults and then selects the section's remembered slot
 * again. SelectTab runs that handler only when the tab index changes.
 */
#include "properties/SectionTabs.h"

#include "model/SectionCodes.h"
#include "properties/ElementPages.h"
#include "texts/LangText.h"
#include "treatment/ElementDefaults.h"

namespace qo {
namespace {

// One listed element: its name in both languages and the properties page (PropPage) that choosing
// it shows.
struct EntryText {
    LangText name;
    std::uint8_t page;
};

const EntryText kFilter{{"Фильтр", "Filter"}, kFilterPage};
// kHeat and kHeater open the same heater page under different names; only the row for codes 1 and
// 2 uses kHeat.
const EntryText kHeat{{"Нагрев", "Heater"}, kHeaterPage};
const EntryText kHeater{{"Нагреватель", "Heater"}, kHeaterPage};
const EntryText kCooler{{"Охладитель", "Cooler"}, kCoolerPage};
const EntryText kFan{{"Вентилятор", "Fan"}, kFanPage};
const EntryText kMix{{"Смешение", "Mix"}, kMixPage};
// The silencer has no page of its own and shows the general section page.
const EntryText kSilencer{{"Шумоглушитель", "Silencer"}, kSectionPage};

// Element lists by section code; filterClass "" leaves the filter page's class as it is.
struct SectionEntries {
    CodeSet codes;
    std::vector<EntryText> entries;
    const char* filterClass;
};

// The first row whose codes contain the section code wins, so a code listed in two rows would take
// the earlier one. Entry order is Combo7's slot order: for code 5, Mix is slot 0 and Filter is
// slot 1.
const std::vector<SectionEntries> kSectionEntries = {
    {"1 2", {kFilter, kHeat, kFan}, "4"},
    {"3 4 49 52", {kFilter}, "4"},
    {"7 50", {kFilter}, "5"},
    {"23 51", {kFilter}, "7"},
    {"58", {kFilter}, "8"},
    {"59", {kFilter}, "9"},
    {"5", {kMix, kFilter}, "3"},
    {"6", {{{"Забор сверху", "Top"}, kSectionPage}, kFilter}, "3"},
    {"8 9", {kHeater, kCooler}, ""},
    {"10 11", {kCooler}, ""},
    {"12 48", {kHeater}, ""},
    {"13 14 57", {kFan}, ""},
    {"15 41", {kSilencer}, ""},
    {"18 45 53", {kMix}, ""},
    {"24 25 60", {{{"Промежуточный блок", "Empty"}, kSectionPage}}, ""},
    {"26", {kFilter, kHeater}, "4"},
    {"28", {kFilter, kHeater}, "5"},
    {"27", {kMix, kFilter, kHeater}, ""},
    {"29 30", {kSilencer, kFan}, ""},
    {"31", {kFan, kSilencer}, ""},
    {"32 33", {kFilter, kHeater, kCooler}, "4"},
    {"34 35", {kFilter, kHeater, kCooler}, "5"},
    {"42 43 54 55 56", {{{"Рекуператор", "Recuperator"}, kRecoveryPage}}, ""},
    {"44", {{{"Регенератор", "Regenerator"}, kRecoveryPage}}, ""},
    {"46", {{{"Резервный вентилятор", "Reserve Fan"}, kSectionPage}}, ""},
    {"62", {{{"Камера орошения", "Камера орошения"}, kHumidifierPage}}, ""},
};

// Linear scan; nullptr for a code in no row, which ElementEntries turns into an empty list and
// ShownFilterClass into "".
const SectionEntries* EntriesOf(std::uint8_t code)
{
    for (const SectionEntries& row : kSectionEntries)
        if (row.codes.Contains(code)) return &row;
    return nullptr;
}

} // namespace

std::vector<ElementEntry> ElementEntries(std::uint8_t sectionCode, int langEng)
{
    std::vector<ElementEntry> list;
    if (const SectionEntries* row = EntriesOf(sectionCode))
        for (const EntryText& entry : row->entries) list.push_back({entry.name.In(langEng), entry.page});
    return list;
}

std::string ShownFilterClass(std::uint8_t sectionCode)
{
    const SectionEntries* row = EntriesOf(sectionCode);
    return row ? row->filterClass : "";
}

void TabStrip1_Click(Model& m, Prompt& prompt)
{
    PropWindowState& p = m.view.props;
    // PropTabSw stays 1 until the end of the handler, across ElmtDefaults and Combo7_Click.
    m.run.PropTabSw = 1;
    // Tabs are 0-based and section positions are 1-based: tab 0 is section 1.
    m.sections.CurSec = static_cast<std::uint8_t>(p.TabStrip1.ListIndex + 1);
    p.Picture1Chart = PropChart::None;
    ++p.Picture1Redraws;
    // Combo7.List and Combo7Pages are parallel and are cleared and filled together, so entry k of
    // the list has its page at index k of Combo7Pages.
    p.Combo7.List.clear();
    p.Combo7.ListIndex = -1;
    p.Combo7Pages.clear();
    const std::uint8_t code = m.sections.SecType[m.sections.CurSec];
    for (const ElementEntry& entry : ElementEntries(code, m.unit.LangEng)) {
        p.Combo7.List.push_back(entry.name);
        p.Combo7Pages.push_back(entry.page);
    }
    // An empty class, for codes without a filter or codes in no row, leaves Label85 with its
    // previous text.
    if (const std::string filterClass = ShownFilterClass(code); !filterClass.empty()) p.Label85.Text = filterClass;
    // Defaults are refreshed after the list is rebuilt and before the slot is selected again.
    ElmtDefaults(m, prompt);
    // A remembered slot that the rebuilt list lacks selects nothing: the page
    // shown before stays and the chart box stays empty.
    const int slot = m.sections.SecChg[m.sections.CurSec];
    // For code 26 (Filter, Heater), a remembered slot of 1 selects Heater and Combo7_Click shows
    // the heater page; a slot of 2 fails 2 < 2 and selects nothing.
    if (slot < static_cast<int>(p.Combo7.List.size())) {
        p.Combo7.ListIndex = slot;
        Combo7_Click(m);
    }
    m.run.PropTabSw = 0;
}

void SelectTab(Model& m, Prompt& prompt, int index)
{
    // Choosing the tab already selected does nothing; PropertiesRun calls TabStrip1_Click directly
    // to force the rebuild.
    if (m.view.props.TabStrip1.ListIndex == index) return;
    m.view.props.TabStrip1.ListIndex = index;
    TabStrip1_Click(m, prompt);
}

} // namespace qo
