#pragma once
// The unit as a project file keeps it.
#include "model/Model.h"
#include "project/ProjectFile.h"

namespace qo {

// Takes the project from the model and the windows' values. First brings
// into the model what the windows show: the supply free pressure from its
// box, the humidifier's boxes and switches into its element and section
// options (inlet and outlet humidity each into its own slot), and the
// status panel refreshed (StatusUnit), whose text is the unit name. A list
// without a selection is kept as entry 0. The date is the caller's.
ProjectData CaptureProject(Model& m);

} // namespace qo
