#pragma once
// The accessories of the new-unit wizard that are end elements of the unit
// it builds: a damper and flexible inserts at the ends of its one tier.
#include "model/Model.h"

namespace qo {

struct WizardAccessories {
    bool damper = false;      // at the start of the unit, where the air enters
    bool startInsert = false; // flexible insert at the start
    bool endInsert = false;   // flexible insert at the end
};

// Replaces the previous unit's end-element options by the ticked
// accessories. With any of them ticked the new unit is laid out at once,
// and an accessory its first or last section cannot take is dropped.
void SetWizardEndElements(Model& m, const WizardAccessories& a);

} // namespace qo
