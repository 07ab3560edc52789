#pragma once
// "Расчёт установки" (Command3) of the section properties window.
#include <functional>

#include "model/Model.h"
#include "platform/Prompt.h"
#include "run/RunDriver.h"

namespace qo {

// The window shows "Выполняется расчёт" and the busy pointer (`shown` lets
// it show them before the run starts); the Run command goes; then the
// section tab is chosen again, so that the page shows the section with the
// values after the run, and the pointer returns to the default.
RunOutcome PropertiesRun(Model& m, Prompt& prompt, const std::function<void()>& shown);

} // namespace qo
