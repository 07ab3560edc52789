#pragma once
// The variant list of the channel units (List2): picking a variant shows it
// with its fan chart, element calculations and composition table; for the
// duct lines it also opens the series of the variant's duct shape.
#include "model/Model.h"
#include "platform/Prompt.h"

namespace qo {

enum class VariantShown {
    Shown,           // the variant is shown; the window lays itself out again
    VelocityWarning, // a monoblock variant too fast for the unit: the message was shown, nothing else follows
    Refused,         // no variant at that line, or its series file cannot be opened or read whole (message shown)
};

// List2_Click: shows the variant of the selected line (List2.ListIndex) and
// keeps it in VariantIdx; the selected element (CurSec) stays selected.
VariantShown List2_Click(Model& m, Prompt& prompt);

// Selects line `index` of List2 as the list does it: the handler runs only
// when the selection changes.
VariantShown SelectVariant(Model& m, Prompt& prompt, int index);

// The user's pick of line `index` in the variant list: selected as above;
// another line than the selected one is a choice Save keeps (the unit name),
// so the unit is marked changed (unit/UnsavedChanges.h), and a calculated
// unit's new designation goes to the designation file, as the run's did.
VariantShown PickListedVariant(Model& m, Prompt& prompt, int index);

} // namespace qo
