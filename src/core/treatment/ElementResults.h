#pragma once
// Result codes of one element of the air-treatment chain.
#include <cstdint>

namespace qo {

enum : std::uint8_t {
    kNothing = 0,
    kHeaterFailed = 1, // also the CoilFlg of a failed heater
    kCoolerFailed = 5,
    kRecoveryFailed = 6,
};

} // namespace qo
