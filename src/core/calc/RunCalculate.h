#pragma once
// The Calculate step as the run and the fan selections press it.
#include <vector>

#include "model/Model.h"
#include "platform/Prompt.h"
#include "treatment/Calculate.h"

namespace qo {

// Runs the air-treatment chain (Command2_Click) and the operations due after
// it that belong to the calculation: the section pressure drops (QO_AD, then
// dPQO of both circuits) and the unit designation. Returns the steps due that
// belong to the windows (the element page, the compact unit's element
// calculation and tab), in order, for the caller to run.
std::vector<FollowUpStep> RunCalculate(Model& m, Prompt& prompt);

} // namespace qo
