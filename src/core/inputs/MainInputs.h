#pragma once
// The main window's input handlers: unit size, service sides, family option,
// air flow and free pressure per side, and the side selector. The window
// writes the user's input into the model and runs the handler; other
// operations set a value through the Set... functions, which run the handler
// as a change of the control does.
#include <string>

#include "model/Model.h"

namespace qo {

// Caret of a change the program made: such a change is not key-filtered.
inline constexpr int kProgramChange = -1;

// The most characters the input boxes of the main window hold; the new-unit
// wizard's flow box, which fills the supply flow box, holds as many.
inline constexpr int kInputBoxLength = 5;

void Combo1_Click(Model& m); // service side of the upper tier
void Combo2_Click(Model& m); // unit size
void Combo3_Click(Model& m); // service side of the lower tier
void Combo4_Click(Model& m); // service side of the upper tier on the compact-unit panel
void Combo5_Click(Model& m); // option of the family
void Combo6_Click(Model& m); // view of the compact-unit drawing

// What the flow and free-pressure boxes take, however the text arrives
// (typed, pasted, dropped, from a file): a number that single precision
// holds; a flow above 0, a free pressure not below 0.
bool FlowFits(const std::string& text);
bool FreePressureFits(const std::string& text);

// Air flow of side s changed. A change typed by the user (caret = the caret
// after typing) that leaves a text that is not a number greater than 0 loses
// the character before the caret, repeatedly, as Backspace would remove it.
// Returns the caret after the filter.
int Text4_Change(Model& m, int s, int caret = kProgramChange);
// An air-flow box left empty becomes "0".
void Text4_LostFocus(Model& m, int s);
// Free pressure of side s changed; the filter removes what it does not take.
int Text13_Change(Model& m, int s, int caret = kProgramChange);

// Side selector: the side shown and edited.
void Frame7_Click(Model& m, int s);

// Selecting a list entry runs the list's handler unless the entry is the one
// already selected. Names: "Combo1" .. "Combo6"; the window selects by name.
void SetListIndex(Model& m, const std::string& list, int index);
// The same selections as other operations make them.
void SelectUpperServiceSide(Model& m, int index);
void SelectUnitSize(Model& m, int index);
void SelectLowerServiceSide(Model& m, int index);
void SelectFamilyOption(Model& m, int index);
// Writes side s's free pressure box, without blanks (as EnterAirFlow); when
// that changes the box, its change handler runs. (The air-flow box: EnterAirFlow of unit/AirFlowEntry.h.)
void EnterFreePressure(Model& m, int s, const std::string& text);

} // namespace qo
