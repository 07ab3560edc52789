/*
 * Clears every section, then relists the duct shape's series when the clear succeeds.
 */
#include "shell/SectionsCleared.h"

#include "channel/StartingUnit.h"
#include "shell/FamilySwitch.h"

namespace qo {

void DeleteAllSections(Model& m, Prompt& prompt)
{
    if (mnuDelAll_Click(m, prompt)) ShowSeriesOfDuctShape(m);
}

} // namespace qo
