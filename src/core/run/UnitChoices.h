#pragma once
// The choices on the main window that describe a composed unit before a run.
#include "model/Model.h"
#include "platform/Prompt.h"

namespace qo {

// A sectional unit's size and, for sectional and compact units, the service
// side of the lower tier and, where the window shows it, of the upper tier
// each have an entry chosen. Otherwise shows the message and returns false:
// the run stops, since no unit could be designated or calculated.
bool UnitListsChosen(const Model& m, Prompt& prompt);

} // namespace qo
