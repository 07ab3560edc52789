#pragma once
// The Calculate button of the properties window with the operations due after
// the air-treatment chain.
#include "model/Model.h"
#include "platform/Prompt.h"
#include "properties/PropertiesHost.h"

namespace qo {

// Runs the chain (Command2_Click) and then, in order, what it asks for: the
// section drops and the designation through the host, the element page of
// the current section, a compact section's elements and its tab.
void PropCalculate(Model& m, Prompt& prompt, PropertiesHost& host);

} // namespace qo
