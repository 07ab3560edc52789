#include "shell/NewProject.h"

#include "model/ModelSnapshot.h"
#include "model/UnitFamily.h"
#include "project/ProjectInfo.h"
#include "unit/DataCh.h"
#include "unit/Drawing.h"
#include "unit/UnsavedChanges.h"

namespace qo {

bool mnuNew_Click(Model& m, Prompt& prompt, NewProjectWindows& windows)
{
    if (!MayReplaceUnit(m, prompt, UnitReplacement::NewUnit)) return false;
    ModelSnapshot before(m);
    windows.ShowProjectInfo(); // the project's texts first, then the new unit
    if (!windows.BuildNewUnit()) {
        before.Restore(m);
        return false;
    }
    ClearUnitChanged(m);
    NameProjectInCaption(m);
    Drawing(m);
    // The wizard's sections with their names: their elements, free areas,
    // designation and velocities, which the service side's handler works
    // out only when the side changed.
    if (Family(m) == UnitFamily::Sectional) DataCh(m, Invalidation::Recalculation);
    return true;
}

} // namespace qo
