#pragma once
// "Удалить" as the main window gives it, from the edit menu or the
// duct-line drawing's Delete key: the selected section or element deleted,
// and a duct line's series list as the elements left run it.
#include "model/Model.h"
#include "platform/Prompt.h"
#include "unit/SectionEditing.h"

namespace qo {

// Deletes the selected section or element (unit/SectionEditing.h
// mnuDel_Click). A duct line whose return valve, which ran it round, is
// deleted runs in the settings' duct shape again: its series list names
// that shape's series, as the line composed directly lists them.
EditResult DeleteSection(Model& m, Prompt& prompt);

// The duct-line drawing's keys (unit/DuctLineSelection.h Picture2_KeyDown),
// their delete ending as DeleteSection's.
EditResult DuctLineKeyDown(Model& m, Prompt& prompt, int keyCode, int shift);

} // namespace qo
