#include "unit/EditedUnit.h"

#include "model/UnitFamily.h"
#include "unit/ChannelLine.h"
#include "unit/DataCh.h"
#include "unit/Designation.h"
#include "unit/DrawU2.h"
#include "unit/Drawing.h"
#include "unit/EndElementRules.h"
#include "unit/Layout.h"
#include "unit/PositionRoles.h"

namespace qo {

void ShowEditedUnit(Model& m)
{
    if (!Traits(m).sectionList) {
        DataCh(m, Invalidation::UserChange);
        DuctVariant(m);
        if (Traits(m).drawing == FamilyDrawing::RoundLine) DrawU2vir(m);
        if (Traits(m).drawing == FamilyDrawing::RectangularLine) DrawU2vov(m);
        return;
    }
    // The role positions of the sections gone (a two-tier section's, whose
    // free area counts in no stream) go with them first.
    chkRecup(m);
    // The element names and the velocities the invalidation shows read the
    // section names the tables take from the catalogue.
    Drawing(m);
    DataCh(m, Invalidation::UserChange);
    ReLayout(m);
    PrReset(m);
    // The sides and streams are those the layout gave the sections.
    NameUst(m);
}

} // namespace qo
