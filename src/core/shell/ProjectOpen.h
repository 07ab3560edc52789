#pragma once
// Opening a project file of the edition in force into the main window.
#include <string>

#include "model/Model.h"
#include "platform/Prompt.h"
#include "project/ProjectFile.h"
#include "project/ProjectWindows.h"

namespace qo {

// Puts a read project into the model in the order the windows' handlers
// need: the family switch (which loads the family's catalogue and default
// unit), the inputs, the family's lists, section list and element values,
// then what the file does not hold is rebuilt: a unit chosen from variants
// is calculated again with those its unit name names (ChooseStoredVariants). Save
// ends disabled, the status names the opened unit (written once, at the
// end), the caption the project (every family) and the date label the
// stored date. False when a stored value does not fit (a family the edition
// does not offer, named as the unit type; a section code
// the family's catalogue does not hold, an element code no duct line
// carries, a duct line without its one fan, a list index beyond its list, a
// number a window field refuses, a family whose catalogue cannot be
// opened, sections whose places give no layout in the order of their list
// (project/SectionsAsListed.h), a flow below the least of the run that chose
// the variants the file names (FlowNoRunTook)): the model is then partly
// changed, so the caller works on a copy.
struct RestoreResult {
    bool ok = false;
    std::string cause; // what of the file did not fit, when that is known, in the program's language
    // The file's sections cannot be laid out in the order of its list: the
    // message names the file.
    bool sectionOrderUnknown = false;
    explicit operator bool() const { return ok; }
};
RestoreResult RestoreProject(Model& m, Prompt& prompt, const ProjectData& data);

// The Open command. With unsaved changes of the unit asks first. A file
// without the edition's extension or that does not exist, a foreign header,
// a size that does not match the family and a value that does not fit are
// each refused with a message and leave the current unit as it was; a number
// field that holds no number, or one its box does not take, and a code or
// list entry that does not fit are named. An
// opened project with a note offers to show the project information.
void mnuOpen_Click(Model& m, Prompt& prompt, ProjectWindows& windows);

} // namespace qo
