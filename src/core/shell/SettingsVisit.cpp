#include "shell/SettingsVisit.h"

#include "model/RunResults.h"
#include "shell/DriveMethodNotes.h"
#include "shell/FamilySwitch.h"
#include "treatment/ElementDefaults.h"
#include "unit/DataCh.h"

namespace qo {

void SettingsVisit::Begin(const Model& m)
{
    before_.Take(m);
    settingsBefore_ = m.view.settings;
    beltDriveBefore_ = BeltDriveChosen(m);
}

void SettingsVisit::Accept(Model& m, Prompt& prompt)
{
    if (!before_.Taken()) return;
    before_.Drop();
    // A duct line the user kept under another duct shape lists that shape's series.
    if (m.view.settings.Combo1 != settingsBefore_.Combo1) ShowSeriesOfDuctShape(m);
    if (m.view.settings != settingsBefore_) {
        // The elements the user has not edited take the new design
        // conditions: the unit itself has changed, and Save keeps it so.
        if (FollowSettings(m, prompt)) DataCh(m, Invalidation::UserChange);
        else if (SelectionShown(m)) DataCh(m, Invalidation::Recalculation);
    }
    ReportDroppedBeltDrive(m, prompt, beltDriveBefore_);
}

bool SettingsVisit::Cancel(Model& m) { return before_.Restore(m); }

} // namespace qo
