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
    // The wizard's family switch starts an unnamed project: the texts just
    // typed are the new unit's.
    const auto project = m.view.info.Text1;
    if (!windows.BuildNewUnit()) {
        before.Restore(m);
        return false;
    }
    m.view.info.Text1 = project;
    // The unit the user has just built waits to be saved.
    MarkUnitChanged(m);
    NameProjectInCaption(m);
    Drawing(m);
    // The wizard's sections with their names: their elements, free areas,
    // designation and velocities, which the service side's handler works
    // out only when the side changed.
    if (Family(m) == UnitFamily::Sectional) DataCh(m, Invalidation::Recalculation);
    return true;
}

} // namespace qo
