#pragma once
// Applying the firm edition and the language to the main window's lists,
// size list, family menu, logo and colours.
#include "model/Model.h"

namespace qo {

// Refills the direction, service-side and view lists in the language (no
// entry selected, the view list at its first entry), sets the edition's
// family menu captions (where the edition gives an entry none, the default
// edition's, as the start applies that edition first; else none) and
// visibility and its logo, applies its colours and
// refills the size list with the edition's prefixed sizes (none selected).
void StartProg(Model& m);

// Puts the entries of the filled direction, service-side and view lists and
// the family menu's captions and the window caption into the language now
// chosen; each list keeps its selection.
void RenewLanguageTexts(Model& m);

// Sets the colour of frames, labels, check boxes, option buttons and windows
// of the edition in force: grey for edition 5, navy for every other.
void FrameCol(Model& m);

} // namespace qo
