#pragma once
// Messages of faults that stop an operation.
#include <string>

namespace qo {

// An unexpected error that escaped an operation: what failed and that the
// unit is still there to be saved.
std::string UnexpectedFaultText(int langEng, const std::string& operation, const std::string& what);

} // namespace qo
