#pragma once
// The section tabs of the properties window: one tab per section position;
// choosing one makes it the current section and lists its elements.
#include <cstdint>
#include <string>
#include <vector>

#include "model/Model.h"
#include "platform/Prompt.h"

namespace qo {

// Pages of the properties window (Frame1 index) by element kind.
enum PropPage : std::uint8_t {
    kFanPage = 0, kFilterPage, kHeaterPage, kCoolerPage, kSectionPage, kMixPage, kRecoveryPage, kHumidifierPage
};

struct ElementEntry {
    std::string name;
    std::uint8_t page;
};

// The element list of a section code in the language, in slot order; empty
// for a code that has no elements in the window.
std::vector<ElementEntry> ElementEntries(std::uint8_t sectionCode, int langEng);
// The filter class shown for a section code, "" when the code sets none.
std::string ShownFilterClass(std::uint8_t sectionCode);

// The tab strip's handler: CurSec = the selected tab (view.props.TabStrip1),
// the chart box emptied, the element list rebuilt with its pages, the filter
// class set, the element defaults refreshed, and the slot last chosen for the
// section selected again (which shows its page). PropTabSw is 1 meanwhile.
void TabStrip1_Click(Model& m, Prompt& prompt);

// Selects tab `index` (0-based) and runs the handler when the selection changes.
void SelectTab(Model& m, Prompt& prompt, int index);

} // namespace qo
