#pragma once
// The duct-line drawing (Picture2) as the editing surface of a duct line:
// keys step and move the selection, a click selects the element under the
// pointer, the tooltip names its kind.
#include <string>

#include "model/Model.h"
#include "platform/Prompt.h"
#include "unit/SectionEditing.h"

namespace qo {

// The element whose extent strictly contains x (drawing units), 0 when none.
int DuctElementAt(const Model& m, float x);

// True when the element calculation has results for the selected element:
// a heater, cooler, recuperator, monoblock block or mixing box.
bool SelectedElementHasResults(const Model& m);

// Keys (duct-line families only): Delete deletes the selected element
// whatever the shift state; Ctrl alone with Left or Right moves it; any other
// shift state steps the selection with the arrows, wrapping at both ends, and
// the line is drawn again (for every key). The element results command
// follows the selection as after a click. Returns the outcome of a delete or
// move (Done otherwise).
EditResult Picture2_KeyDown(Model& m, Prompt& prompt, int keyCode, int shift);

// Mouse buttons.
constexpr int kLeftButton = 1, kRightButton = 2;

// A press at x (duct-line families and the mini supply unit): the element
// results command is disabled; the left or right button selects the element
// under the pointer (element 1 when none) and redraws; with valid results a
// heater, cooler, recuperator, monoblock block or mixing box enables the
// element results command again. Returns true when the calculations menu is
// to pop up (the right button).
bool Picture2_MouseDown(Model& m, int button, float x);

// Selects element `position` of a drawn duct line as a click on it does,
// whichever way it is chosen (the drawing, the section table): the line is
// drawn again and the element results command is offered by the element's
// own results. Nothing for other drawings or a position off the line.
void SelectDuctElement(Model& m, int position);

// The tooltip at x: the kind of the element under the pointer, else
// "Подбор вентиляционной установки".
std::string Picture2_Tooltip(const Model& m, float x);

} // namespace qo
