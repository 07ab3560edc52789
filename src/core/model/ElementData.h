#pragma once
// Per-element parameters (element numbers 1..50) and coil results.
#include <array>
#include <cstdint>
#include <string>

#include "model/RunResults.h"
#include "model/SectionList.h"

namespace qo {

// The coil results of each element are its CoilResults part
// (model/RunResults.h).
struct ElementData : CoilResults {
    using PerElement = std::array<float, kMaxElements + 1>;
    using PerElementByte = std::array<std::uint8_t, kMaxElements + 1>;

    PerElement ElmT1{}, ElmT2{};   // air in/out, degC
    PerElement ElmTw1{}, ElmTw2{}; // heat carrier in/out, degC
    PerElement ElmI1{}, ElmI2{};   // enthalpy in/out, kJ/kg
    PerElement ElmEff{};           // efficiency % or heater power kW
    PerElementByte ElmB1{};
    PerElementByte ElmRH1{}, ElmRH2{}; // relative humidity in/out, %
    PerElementByte ElmRows{};          // coil rows, mixing share % or size variant
    // Options per element, 1..3; the humidifier keeps its three options at
    // entries 0..2 of its section position.
    Grid<std::uint8_t, kMaxElements + 1, 4> ElmOpt{};
    std::array<std::string, kMaxElements + 1> ElmConn1{}, ElmConn2{}; // coil connections
};

} // namespace qo
