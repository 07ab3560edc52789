/*
 * Formats the number 2 as text through a file-local overload that takes a double.
 */
#include <string>

namespace {

std::string Shown(double value) { return std::to_string(value); }

} // namespace

// The int 2 converts to double, so std::to_string gives "2.000000".
std::string DecimalText() { return Shown(2); }
