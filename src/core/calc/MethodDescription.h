#pragma once
// What the fan-selection method window says about the chosen method.
#include <array>
#include <string>

#include "model/PropWindowState.h"

namespace qo {

struct MethodDescription {
    std::string name;                  // the method as the list names it (Label13)
    bool recommended = false;          // "Рекомендуемый способ расчёта" shown (Label10)
    // Ratings of commissioning, operation, electricity and cost (Label8, Label7, Label11, Label12).
    std::array<std::string, 4> ratings{};
    std::string description = "Описание:"; // Label9: its caption until a method's description replaces it
};

// The description of the method chosen in the properties window's method
// list; an index outside the four methods leaves ratings and description empty.
MethodDescription DescribeMethod(const ListControl& methods);

} // namespace qo
