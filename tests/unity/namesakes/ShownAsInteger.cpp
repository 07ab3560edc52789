// Two files of one folder that may not share a group: each has its own
// Shown, and a call of one could pick the other's overload.
#include <string>

namespace {

std::string Shown(int value) { return std::to_string(value); }

} // namespace

std::string IntegerText() { return Shown(2); }
