#pragma once
// Edit commands on the section list: delete the selected section, move the
// selected section one place left or right on its tier.
#include "model/Model.h"
#include "platform/Prompt.h"

namespace qo {

// Outcome of an edit command: done, refused with a message, or refused
// silently (the window beeps). A refusal leaves the unit as it was.
enum class EditResult { Done, Refused, Beep };

// Deletes the section at CurSec of a sectional or compact unit. Refuses, with
// its message, a fan section of code 13 or the section S3 while S4 is present
// and the only fan section of the lower tier; refuses with a beep the
// deletion of the only section and a selection outside 1..NSec. Channel
// lines delete the element at CurSec (unit/ChannelLine.h).
EditResult mnuDel_Click(Model& m, Prompt& prompt);

// Move the section at CurSec one place left / right, an edit of the unit as
// every other (a duct line's too: its results and saved state go); a
// refused move, and a selection outside 1..NSec, beeps and changes nothing,
// and so does a move of the only section of a one-tier unit or line, which
// has nowhere to go. ("Удалить все секции": channel/StartingUnit.h.)
EditResult mnuMoveL_Click(Model& m);
EditResult mnuMoveR_Click(Model& m);

} // namespace qo
