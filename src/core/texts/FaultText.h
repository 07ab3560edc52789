#pragma once
// The message of an unexpected error that escaped an operation: what failed
// and that the unit is still there to be saved.
#include <string>

namespace qo {

std::string UnexpectedFaultText(int langEng, const std::string& operation, const std::string& what);

} // namespace qo
