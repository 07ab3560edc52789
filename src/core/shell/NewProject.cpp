#include "shell/NewProject.h"

#include <tuple>

#include "model/ModelSnapshot.h"
#include "model/UnitFamily.h"
#include "project/ProjectInfo.h"
#include "unit/DataCh.h"
#include "unit/Drawing.h"
#include "unit/UnsavedChanges.h"

namespace qo {
namespace {

// The texts of the information window that are the project's and its
// unit's: name, customer, object, address, the note and the designation.
auto ProjectAndUnitTexts(InfoWindowState& info) { return std::tie(info.Text1, info.Text3, info.Text6); }

} // namespace

bool mnuNew_Click(Model& m, Prompt& prompt, NewProjectWindows& windows)
{
    if (!MayReplaceUnit(m, prompt, UnitReplacement::NewUnit)) return false;
    ModelSnapshot before(m);
    InfoWindowState offered = m.view.info;
    windows.ShowProjectInfo(); // the project's texts first, then the new unit
    // The wizard's family switch starts an unnamed project: the texts the
    // information window leaves are the new unit's.
    InfoWindowState left = m.view.info;
    const bool typed = ProjectAndUnitTexts(left) != ProjectAndUnitTexts(offered);
    if (!windows.BuildNewUnit()) {
        before.Restore(m);
        return false;
    }
    ProjectAndUnitTexts(m.view.info) = ProjectAndUnitTexts(left);
    // A sectional unit is composed by the user's choices in the wizard;
    // another family's is the family's default unit, as its menu gives it,
    // which waits to be saved only with the texts typed for it.
    if (typed || Family(m) == UnitFamily::Sectional) MarkUnitChanged(m);
    NameProjectInCaption(m);
    Drawing(m);
    // The wizard's sections with their names: their elements, free areas,
    // designation and velocities, which the service side's handler works
    // out only when the side changed.
    if (Family(m) == UnitFamily::Sectional) DataCh(m, Invalidation::Recalculation);
    return true;
}

} // namespace qo
