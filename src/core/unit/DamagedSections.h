#pragma once
// The section tables of a unit whose catalogue file holds damage: nothing
// read of it is shown.
#include "model/Model.h"

namespace qo {

// True when the unit has sections and its section tables were last built
// from a catalogue file found damaged (ShowNoDamagedSections), or emptied
// after a run found it unreadable (ShowNoSectionsOfUnreadCatalogue): the section
// grids show no row of it, and the unit is neither named, measured nor
// drawn. The verdict kept with the tables is the one asked; the file itself
// is checked again only when the tables are built again.
bool SectionCatalogueDamaged(const Model& m);

// Checks the catalogue file the unit's section rows come from ("Qo" for a
// sectional unit, "JXO" for a compact one; none for the other families)
// and keeps the verdict with the section tables. True when the file is
// there but holds damage; then both section grids keep their headers only,
// the face velocity, length and mass boxes and the designation are empty
// and the unit drawing is painted again without the unit. False, and
// nothing changed, when the file is whole (or not there, which its loader
// names).
bool ShowNoDamagedSections(Model& m);

// After a run refused for its catalogue: when the unit's section catalogue
// file cannot be read now (gone with the program folder, or held by another
// program), nothing read of it before stays on view either, as of a file
// found damaged (ShowNoDamagedSections).
void ShowNoSectionsOfUnreadCatalogue(Model& m);

// Empties the boxes that show values the unit was composed with from the
// catalogue: the face velocities of both circuits, the unit's length and
// its mass.
void EmptyCatalogueBoxes(MainWindowState& w);

} // namespace qo
