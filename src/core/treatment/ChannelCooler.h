#pragma once
// The air state behind a cooler of a duct line or a compact unit: the inlet
// enthalpy, the lowest outlet temperature the coil reaches, whether the
// required outlet temperature is reachable, and the outlet humidity and
// enthalpy. The caller computes the capacity from the two enthalpies.
#include <cstdint>

#include "model/Model.h"
#include "platform/Prompt.h"

namespace qo {

// Outcome of OhlVOV.
enum class ChannelCoolerStatus : std::uint8_t {
    Reachable = 0,   // the coil does the duty
    Unreachable = 2, // the required outlet temperature lies below the coil's limit, or a step failed
    Oversized = 3,   // reachable, but the coil is much too large (the message was shown)
};

// Coil kind of a direct-expansion (freon) coil; any other kind is a water coil.
inline constexpr std::uint8_t kDirectExpansionCoil = 9;
inline constexpr std::uint8_t kWaterCoil = 10;

// Cooler of element e (1..50): inlet air t1 (degC) of relative humidity rh1
// (%), required outlet air t2 (degC), coil kind, face velocity V (m/s).
// Writes ElmI1 (kJ/kg, to 0.1), CoilTLim (the lowest reachable outlet
// temperature, degC) and, when reachable, ElmRH2 (%) and ElmI2 (kJ/kg at the
// rounded outlet humidity). Unreachable sets CoilQ(e) to 0 and leaves ElmRH2
// and ElmI2 as they were. Outside a calculation run a coil using less than
// 60 % of its reach shows the oversize message.
ChannelCoolerStatus OhlVOV(Model& m, Prompt& prompt, float t1, float t2, std::uint8_t kind, std::uint8_t rh1, float V,
                           std::uint8_t e);

// The humidity factor of the coil's reach at inlet humidity rh1 (%), with the
// kind's multiplier.
float CoolerHumidityFactor(std::uint8_t kind, std::uint8_t rh1);

} // namespace qo
