#pragma once
// Per-circuit inputs, fan data and results: index 0 the supply circuit, 1 the exhaust
// circuit or the reserve fan.
#include <array>
#include <cstdint>
#include <string>

#include "model/RunResults.h"

namespace qo {

// The selection results (the selected wheel among them) and sound levels of
// each circuit are its CircuitResults part (model/RunResults.h).
struct CircuitData : CircuitResults {
    std::uint8_t CurSide = 0; // the circuit shown or calculated

    // Inputs of the main window.
    PerSide<float> AirFlowIn{}; // required air flow, m3/h
    PerSide<float> FreeP{};     // free pressure, Pa

    // Working air flow at the duty point, m3/h; the flow boxes set it too,
    // and the reset of a run's results makes it the entered flow again.
    PerSide<float> AirFlow{};

    // Data of the selected fan wheel.
    PerSide<std::int32_t> FanLmax{}, FanLim2{}, FanNmax{};
    std::array<PerSide<double>, 5> FanKP{}; // [q^0..q^4][side] static pressure, Pa
    std::array<PerSide<double>, 5> FanKN{}; // [q^0..q^4][side] efficiency, %
};

} // namespace qo
