#pragma once
// Selecting sections of a sectional or compact unit on the unit drawing, by
// key and in the section table.
#include <string>
#include <string_view>

#include "model/Model.h"
#include "platform/Prompt.h"
#include "unit/SectionEditing.h"

namespace qo {

// The lowest position whose rectangle strictly contains (x, y) (unit
// coordinates in mm), 0 when none does.
int SectionAt(const Model& m, float x, float y);

// Left click on the drawing at (x, y): selects the section hit, if any, and
// redraws. Returns the position hit (0: none), so that the window can move
// the section table's current row to it. Other families: nothing, 0.
int Picture1_LeftDown(Model& m, float x, float y);

// While the run's selection is shown with a problem in an element whose
// position is known (ProblemPos), that element becomes the selected section
// (CurSec), so that the drawing marks it and its calculation opens on it.
// Otherwise the selection stays.
void SelectFailedElement(Model& m);

// Tooltip of the drawing at (x, y): the designation of the highest position
// containing the point, else "Подбор вентиляционной установки".
std::string Picture1_Tooltip(const Model& m, float x, float y);

// Key codes and shift state of the drawing's keys.
constexpr int kKeyDelete = 46, kKeyLeft = 37, kKeyRight = 39;
constexpr int kShiftCtrl = 2;

// The edit command a key on a drawing runs, by its menu name: Delete runs
// "mnuDel" whatever the shift state, Left and Right with Ctrl alone
// "mnuMoveL" and "mnuMoveR"; nullptr for the keys that step the selection or
// only redraw. A window holds the key while its menu does not offer the
// command.
const char* DrawingKeyCommand(int keyCode, int shift);

// Runs a command that DrawingKeyCommand names.
EditResult RunDrawingKeyCommand(Model& m, Prompt& prompt, std::string_view command);

// Keys on the drawing: Delete deletes, Ctrl+Left / Ctrl+Right move, Left and
// Right with any other shift state step the selection through the list,
// wrapping at both ends. Returns the outcome of a delete or move (Done for a
// step). Other families: nothing.
EditResult Picture1_KeyDown(Model& m, Prompt& prompt, int keyCode, int shift);

// A row of the section table selected (by a click or by the table's keys)
// selects its position, and the drawing frames it again; on a duct line as
// a click on its element in the drawing does (SelectDuctElement).
void MSFlexGrid1_Select(Model& m, int row);

} // namespace qo
