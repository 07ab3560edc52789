/*
 * Handles the main window's lists and input boxes by writing into the model and then running the
 * follow-up work: invalidation through DataCh, re-layout, redrawing. SetListIndex is the route for
 * selections made by code: it finds the list by name in kLists, stores the index through a member
 * pointer, and runs the list's click handler only when the index changes. The text handlers
 * key-filter only changes the user typed; changes made by the program pass kProgramChange and are
 * taken as they stand.
 */
#include "inputs/MainInputs.h"

#include "unit/CompactTables.h"

#include <optional>

#include "unit/AirFlowEntry.h"
#include "unit/DataCh.h"
#include "numbers/Numbers.h"
#include "program/Editions.h"
#include "numbers/KeyFilter.h"
#include "calc/FanChart.h"
#include "channel/ElementProperties.h"
#include "properties/PropertiesLoad.h"
#include "unit/DrawU2.h"
#include "unit/CompactTables.h"
#include "unit/EndElementRules.h"
#include "unit/Drawing.h"
#include "unit/Layout.h"

namespace qo {
namespace {

using Handler = void (*)(Model&);

// Maps a list's name to its state in MainWindowState and to the handler run when its index
// changes.
struct ListHandler {
    const char* name;
    ListState MainWindowState::*list;
    Handler click; // nullptr: the list has no handler
};

const ListHandler kLists[] = {
    {"Combo1", &MainWindowState::Combo1, Combo1_Click}, {"Combo2", &MainWindowState::Combo2, Combo2_Click},
    {"Combo3", &MainWindowState::Combo3, Combo3_Click}, {"Combo4", &MainWindowState::Combo4, Combo4_Click},
    {"Combo5", &MainWindowState::Combo5, Combo5_Click}, {"Combo6", &MainWindowState::Combo6, Combo6_Click},
};

void StoreFreeP(Model& m, int s)
{
    // A text that does not parse leaves the stored free pressure as it was.
    if (const std::optional<float> v = ParseSingle(m.view.main.Text13[static_cast<std::size_t>(s)].Text))
        m.circuits.FreeP[static_cast<std::size_t>(s)] = *v;
}

} // namespace

bool FlowFits(const std::string& text)
{
    const std::optional<float> v = ParseSingle(text);
    return v && *v > 0;
}

bool FreePressureFits(const std::string& text)
{
    const std::optional<float> v = ParseSingle(text);
    return v && *v >= 0;
}

void Combo2_Click(Model& m)
{
    m.unit.SizeNo = SizeFromEntry(CurrentEdition(m), m.view.main.Combo2.SelectedText());
    PropSizeSelect(m, m.view.main.Combo2.ListIndex);
    // During a file load only the size and its properties are taken; the fan chart, drawing,
    // invalidation and layout are skipped.
    if (m.run.FileLoad == 1) return;
    FanChart(m);
    Drawing(m);
    DataCh(m, Invalidation::UserChange);
    ReLayout(m);
}

void Combo1_Click(Model& m)
{
    DataCh(m, Invalidation::UserChange);
    // While windows are filled the unit is not laid out; whoever fills them
    // sets the end elements (a loader clears the list, a project file has its own).
    if (m.run.FormFill == 1) return;
    ReLayout(m);
    PrReset(m);
}

// Goes through SetListIndex, so Combo1's handler runs only when the index differs.
void Combo4_Click(Model& m) { SetListIndex(m, "Combo1", m.view.main.Combo4.ListIndex); }

// Reruns the air-flow handler of side 0 as a program change, without key filtering.
void Combo3_Click(Model& m) { Text4_Change(m, 0); }

void Combo5_Click(Model& m)
{
    DataCh(m, Invalidation::UserChange);
    if (Family(m) != UnitFamily::Monoblock) return;
    ReloadPropVOV(m);
    DrawU2vov(m);
}

// The sections' rows, which the pointer is looked up in, become those of the
// view now chosen, and the drawing shows it.
void Combo6_Click(Model& m)
{
    DimXY(m);
    DrawU2(m);
}

int Text4_Change(Model& m, int s, int caret)
{
    // During a file load the text is neither filtered nor passed on to AirFlowChanged.
    if (m.run.FileLoad == 1) return caret;
    std::string& text = m.view.main.Text4[static_cast<std::size_t>(s)].Text;
    if (caret != kProgramChange) caret = FilterKeys(text, caret, FlowFits, [&] { DataCh(m, Invalidation::UserChange); });
    // Runs whether or not the filter changed the text.
    AirFlowChanged(m, s);
    return caret;
}

void Text4_LostFocus(Model& m, int s)
{
    if (m.view.main.Text4[static_cast<std::size_t>(s)].Text.empty()) EnterAirFlow(m, s, "0");
}

int Text13_Change(Model& m, int s, int caret)
{
    std::string& text = m.view.main.Text13[static_cast<std::size_t>(s)].Text;
    if (caret != kProgramChange) caret = FilterKeys(text, caret, FreePressureFits, [&] { DataCh(m, Invalidation::UserChange); });
    StoreFreeP(m, s);
    // Unlike the air-flow box, this handler also runs during a file load and invalidates on every
    // change.
    DataCh(m, Invalidation::UserChange);
    return caret;
}

void Frame7_Click(Model& m, int s) { SelectSide(m, s); }

void SelectUpperServiceSide(Model& m, int index) { SetListIndex(m, "Combo1", index); }
void SelectUnitSize(Model& m, int index) { SetListIndex(m, "Combo2", index); }
void SelectLowerServiceSide(Model& m, int index) { SetListIndex(m, "Combo3", index); }
void SelectFamilyOption(Model& m, int index) { SetListIndex(m, "Combo5", index); }

void SetListIndex(Model& m, const std::string& list, int index)
{
    for (const ListHandler& l : kLists) {
        if (list != l.name) continue;
        ListState& state = m.view.main.*l.list;
        // An unchanged index returns without running the handler; an unknown name does nothing at
        // all.
        if (state.ListIndex == index) return;
        state.ListIndex = index;
        if (l.click != nullptr) l.click(m);
        return;
    }
}

void EnterFreePressure(Model& m, int s, const std::string& text)
{
    std::string& box = m.view.main.Text13[static_cast<std::size_t>(s)].Text;
    const std::string entered = WithoutBlanks(text);
    if (box == entered) return;
    box = entered;
    // The default caret marks a program change, so the text is stored unfiltered.
    Text13_Change(m, s);
}

} // namespace qo
