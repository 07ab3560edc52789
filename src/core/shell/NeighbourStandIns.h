#pragma once
// Operations of the unit composition that the family loaders call, in their least form: each has the name and the effect
// on the model that the loaders rely on. They give way to the full
// operations of the section list and the layout: when
// those exist, this file goes and the callers stay as they are.
#include <cstdint>

#include "model/Model.h"
#include "platform/Prompt.h"

namespace qo {

// Lays the tiers out; here only marks the layout current.
void ReLayout(Model& m);
// Free areas of the elements for unit size `size`; here none are found (0).
float Fmin(Model& m, std::uint8_t size);
// Section tables of the insulated compact units; here nothing is shown.
void GridUnitT8(Model& m);
// Clears the section list to one section (asks first unless FormFill is set).
void mnuDelAll_Click(Model& m, Prompt& prompt);

} // namespace qo
