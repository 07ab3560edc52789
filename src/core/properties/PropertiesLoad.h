#pragma once
// The section properties window's load, activation and the size list that
// follows the main window's unit size.
#include "model/Model.h"
#include "platform/Prompt.h"
#include "properties/PropertiesHost.h"

namespace qo {

// The window's load, run at start-up and by every language switch: the size
// list selects the main window's size (its entries are the main window's
// size list), the coil-row lists get their entries, the
// method list its two entries in LangEng with the selection kept (the drive
// methods a settings key appended are dropped, and a selection among them
// falls back to the first), whose handler then runs with FormFill set. The
// results are invalidated; the unit is not marked changed.
void PropFormLoad(Model& m);

// Selects entry `listIndex` of the window's size list as the main window's
// size list changes, and offers the wheels of the new size with the first
// chosen. The main window's size handler loads that wheel's fan data itself.
void PropSizeSelect(Model& m, int listIndex);

// The window becomes active: one tab per section; unless the windows are
// being filled, the size list follows the main window's, the tab of CurSec
// is selected (showing its element) and the method frame is shown for
// sectional units only.
void Form_Activate(Model& m, Prompt& prompt, PropertiesHost& host);

} // namespace qo
