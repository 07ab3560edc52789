#pragma once
// Per-element parameters (element numbers 1..50) and coil results.
#include <array>
#include <cstdint>
#include <string>

#include "model/SectionList.h"

namespace qo {

struct ElementData {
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

    // Coil results per element number, 1..50.
    PerElement CoilQ{};    // capacity, kW
    PerElement CoilGw{};   // water flow, m3/h
    PerElement CoilDPw{};  // water-side pressure drop, kPa
    PerElement CoilRes4{}; // valve coefficient Kv, m3/h
    PerElementByte CoilFlg{}; // 0 valid, 1 heater failed, 2 cooler failed
    // Limit of the last duct-line or compact coil calculation, degC: the
    // lowest outlet temperature a cooler reaches, or the temperature rise a
    // water heater reaches; the coil shortage messages quote it.
    float CoilTlim = 0;
};

} // namespace qo
