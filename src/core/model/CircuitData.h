#pragma once
// Per-circuit inputs and results: index 0 the supply circuit, 1 the exhaust
// circuit or the reserve fan.
#include <array>
#include <cstdint>
#include <string>

namespace qo {

struct CircuitData {
    template <typename T> using PerSide = std::array<T, 2>;
    using Bands = std::array<float, 10>; // 0 the dB(A) total, 3..9 the bands 125..8000 Hz

    std::uint8_t CurSide = 0; // the circuit shown or calculated

    // Inputs of the main window.
    PerSide<float> AirFlowIn{}; // required air flow, m3/h
    PerSide<float> FreeP{};     // free pressure, Pa

    // Results.
    PerSide<float> AirFlow{};   // working air flow at the duty point, m3/h
    PerSide<float> DPint{};     // internal pressure loss, Pa
    PerSide<float> RecDP{};     // heat-recovery drop as seen by each stream, Pa

    // Data of the selected fan wheel.
    PerSide<std::int32_t> FanLmax{}, FanLim2{}, FanNmax{};
    std::array<PerSide<double>, 5> FanKP{}; // [q^0..q^4][side] static pressure, Pa
    std::array<PerSide<double>, 5> FanKN{}; // [q^0..q^4][side] efficiency, %
    PerSide<std::string> FanMark{};

    // Selection results.
    PerSide<float> FanN{};          // fan speed, rpm
    PerSide<std::string> MotName{};
    PerSide<float> MotN{};          // motor power, kW
    PerSide<float> MotI{};          // motor current, A
    PerSide<std::int16_t> MotRec{}; // motor nominal speed, rpm
    PerSide<std::int16_t> MotF6{};
    PerSide<float> FanRes3{};       // fan static pressure at the duty point, Pa
    PerSide<float> FanRes4{};       // fan shaft power at the duty point, kW
    PerSide<std::int16_t> ThrP{};   // surplus pressure to be throttled, Pa
    PerSide<float> FanRes5{};       // inlet gap, mm
    PerSide<float> GapIn{};         // shaft power with the surplus taken by the inlet gap, kW
    PerSide<std::uint8_t> FanB24{}; // chosen variant position / belt band flag
    PerSide<std::uint8_t> FanDes{}; // drive: 1 frequency, 2 direct, 3 direct throttled, 4 belt
    PerSide<std::string> BeltType{}; // belt drive: "2A" or "3B"
    PerSide<double> BeltRatio{};     // belt drive: motor speed over fan speed

    // Sound power, dB. SoundKnown: the last lookup found the fan's sound
    // data; without it the three rows hold no levels and nothing reads them.
    PerSide<Bands> SndIn{}, SndOut{}, SndSur{};
    PerSide<bool> SoundKnown{};
};

} // namespace qo
