#pragma once
// The leaves of an entry box a check gives, by their two facts, and how a
// failed expectation prints them.
#include <ostream>

#include "model/BoxLeave.h"

namespace qo {

namespace test {
constexpr BoxLeave kFocusBack{.focusBack = true};             // refused with no message: the focus goes back
constexpr BoxLeave kTold{.told = true};                       // refused with a message: the focus goes on
constexpr BoxLeave kToldFocusBack{.told = true, .focusBack = true}; // refused with a message: the focus goes back
} // namespace test

inline void PrintTo(const BoxLeave& leave, std::ostream* os)
{
    *os << "{told " << leave.told << ", focus back " << leave.focusBack << "}";
}

} // namespace qo
