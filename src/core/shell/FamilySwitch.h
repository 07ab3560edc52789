#pragma once
// The unit-family menu: choosing entry `index` (0..8) makes that family
// current, sets the main window up for it and loads its default unit.
#include <string>

#include "model/Model.h"
#include "platform/Prompt.h"
#include "shell/FamilyLoaders.h"

namespace qo {

// Fatal: the caller shows MainCatalogueFailure (critical icon) and ends the
// program. Refused: a series database or the compact units' database is
// missing or damaged, or a database the family needs (the main catalogue
// among them) is in use by another program; the message naming the file has
// been shown and the previous family, its unit and its catalogue stay as
// they were. A switch that goes ahead ends a compact run that waits for its
// supply pick: every command that replaces the unit (the family menu, New,
// Open, the settings' duct line) does so through it, and one that is
// declined keeps the wait.
LoadResult mnuU_Click(Model& m, Prompt& prompt, int index);

// A duct line's family option list under the settings' duct shape, as the
// switch to the line's family fills it: the round series under the round
// shape, the line's rectangular series under the others; the round series
// whatever the shape for a line with a return valve, which runs round. A line kept when
// the shape changed runs as that shape has it, so it lists that shape's
// series, its first entry chosen with its handler; a list already so stays.
void ShowSeriesOfDuctShape(Model& m);

// Whether the line holds an element only round ducts have (the return
// valve): it runs round whatever the settings' duct shape.
bool RunsRoundAlone(const Model& m);

// The message that the main catalogue cannot be read, naming the first of its
// files that is not whole and the table at fault, as far as the whole-file
// check finds them.
std::string MainCatalogueFailure(const Model& m);

// The switch to the family of an opened project: as the menu, except that a
// duct line loads in its stored shape whatever shape the settings choose;
// under the shape "both" a round line shows the rectangular series list, as
// the menu's switch leaves it.
LoadResult LoadStoredFamily(Model& m, Prompt& prompt, int index);

} // namespace qo
