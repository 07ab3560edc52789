#pragma once
// The unit as a project file keeps it.
#include "model/Model.h"
#include "project/ProjectFile.h"

namespace qo {

// Takes the project from the model and the windows' values. First brings
// into the model what the windows show: the supply free pressure from its
// box and the status panel refreshed (StatusUnit), whose text is the unit
// name. The humidifier's boxes and switches go into its element's entries
// and section options of the file (inlet and outlet humidity each into its
// own entry); its element in the unit keeps its values. A list without a
// selection is kept as entry 0. The date is the caller's.
ProjectData CaptureProject(Model& m);

} // namespace qo
