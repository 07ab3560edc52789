#include "shell/NewProject.h"

#include "model/ModelSnapshot.h"
#include "project/ProjectInfo.h"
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
    // The unit the user has just built waits to be saved.
    MarkUnitChanged(m);
    NameProjectInCaption(m);
    Drawing(m);
    return true;
}

} // namespace qo
