#pragma once
// Whether the unit has work that is not saved, and the question before a
// command replaces the unit and at the exit. Every edit of the unit marks
// it, and so does a unit New builds as the user's work (shell/NewProject.h);
// the family menu's default unit, an opened project and a save clear it.
// Marking also offers
// Save (SetSaveOffered, model/SaveOffer.h), which other steps offer besides:
// a calculated default unit can be saved, yet leaving it asks nothing.
#include "model/Model.h"
#include "platform/Prompt.h"

namespace qo {

void MarkUnitChanged(Model& m);
void ClearUnitChanged(Model& m);
bool UnitChanged(const Model& m);

// The commands that put another unit in place of the current one.
enum class UnitReplacement {
    FamilyMenu,       // an entry of the unit-family menu
    NewUnit,          // New, before its first window
    OpenProject,      // Open
    DuctLineSettings, // the settings window's OK, which loads the duct line
};

// True when the unit may be replaced: it has no unsaved changes, or the user
// answers Yes to the path's question. No (and Escape, which the message box
// answers with No) keeps the unit.
bool MayReplaceUnit(const Model& m, Prompt& prompt, UnitReplacement path);

} // namespace qo
