#pragma once
// The New command: the project information, then a new unit built by the
// new-unit wizard.
#include "model/Model.h"
#include "platform/Prompt.h"

namespace qo {

// What New asks of the windows. Tests use recording fakes.
class NewProjectWindows {
public:
    virtual ~NewProjectWindows() = default;
    // The project information window, modally.
    virtual void ShowProjectInfo() = 0;
    // The new-unit wizard, modally; true when its OK built the new unit.
    virtual bool BuildNewUnit() = 0;
};

// mnuNew_Click. With unsaved changes of the unit it asks first, before any
// window of New (MayReplaceUnit); No and Escape end it with everything as it
// was. Then the project information window and the wizard. The wizard left
// without OK puts back the model as it was before New: the unit, the family
// the wizard's series switched to and the project texts typed on the way
// (what a model copy does not put back: model/ModelSnapshot.h). A unit built
// keeps the project texts, the note and the designation the information
// window left (the wizard's family switch starts an unnamed project). Save
// is offered as after every new unit; the unit has unsaved changes (a
// question before it is replaced) when it is the user's work: a sectional
// unit composed in the wizard, or any unit whose texts were typed in this
// New. Another family's default unit with the texts as offered is what the
// family menu gives: nothing of it would be lost. The caption names the project, and the section
// tables are filled and the unit drawn (Drawing); a sectional unit's
// elements, free areas, designation and velocities are worked out for its
// new sections (DataCh). True when a new unit was built.
bool mnuNew_Click(Model& m, Prompt& prompt, NewProjectWindows& windows);

} // namespace qo
