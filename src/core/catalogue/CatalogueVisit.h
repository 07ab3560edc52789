#pragma once
// A visit of the section catalogue window, from its opening to leaving it.
// Its activation and its two-level box set the unit's two-tier flag (and
// what the trees need) for the window's own use; only sections added, and
// the end elements, stored in the unit as their boxes are clicked, change
// the unit.
#include "model/Model.h"
#include "model/ModelSnapshot.h"

namespace qo {

class CatalogueVisit {
public:
    // The visit begins as the window opens: the model as it is now is kept.
    explicit CatalogueVisit(const Model& m) : before_(m) {}

    // Sections were added: what the visit changed stays.
    void Added() { before_.Drop(); }

    // Left without adding (Escape, the close box, "Нет", or "Да" with
    // nothing marked): the model as it was when the window opened comes
    // back, so that the drawing, the tables and the next run see the unit
    // as it was, with the end elements chosen on the way where the unit
    // takes them. Once per visit; nothing after Added.
    void LeftWithoutAdding(Model& m);

private:
    ModelSnapshot before_;
};

} // namespace qo
