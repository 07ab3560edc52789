#pragma once
// Operations of the section properties window that other parts run before
// the window itself is shown: its load as the language switch runs it, and
// the size list that follows the main window's unit size.
#include "model/Model.h"

namespace qo {

// Refills the fan-selection method list (view.props.Combo2) with its two entries
// in LangEng and keeps the selected entry; the drive methods a settings key
// appended are dropped, and a selection among them falls back to the first.
void PropFormLoad(Model& m);

// Selects entry `listIndex` of the window's size list as the main window's
// size list changes. The window's own size list comes with the window; until
// then there is nothing to follow.
void PropSizeSelect(Model& m, int listIndex);

} // namespace qo
