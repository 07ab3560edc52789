#pragma once
// Edit commands on the section list: delete the selected section, clear the
// list, move the selected section one place left or right on its tier.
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

// Asks "Удалить все секции?" (unless windows are being filled) and on Yes
// leaves one fan section (a channel unit's own fan or block, as the family
// starts), the unit shown as that one section composed directly shows.
void mnuDelAll_Click(Model& m, Prompt& prompt);

// Move the section at CurSec one place left / right; a refused move, and a
// selection outside 1..NSec, beeps and changes nothing.
EditResult mnuMoveL_Click(Model& m);
EditResult mnuMoveR_Click(Model& m);

} // namespace qo
