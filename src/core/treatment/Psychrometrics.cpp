/*
 * Implements the moist-air relations by widening float arguments to double and passing results
 * through Finite, Sng and CheckedDiv. GRaschet wraps the optional water-flow variant and turns its
 * empty result into 0.
 */
#include "treatment/Psychrometrics.h"

#include <cmath>

#include "model/AirHelpers.h"
#include "numbers/Numbers.h"
#include "treatment/CalcError.h"

namespace qo {

namespace {

constexpr double kAirHeat = 1.005;   // specific heat of air, kJ/(kg K)
constexpr double kWaterHeat = 4.19;  // specific heat of water, kJ/(kg K)
constexpr double kMoistureRatio = 0.6222; // molar mass ratio of vapour to dry air
constexpr double kAtmosphere = 100000;    // Pa

// The density at t, failing where the density formula divides by zero.
double Density(float t)
{
    return Finite(RoAir(t));
}

} // namespace

double QRaschet(float L, float t1, float t2)
{
    // For L = 1 m3/s cooled from 30 to 20 degC this gives Density(30) * 10.05 kW; a t2 above t1
    // gives negative heat.
    return Finite(Density(t1) * L * kAirHeat * (static_cast<double>(t1) - t2));
}

float QRaschetI(float L, float i1, float i2, float /*t0*/, float t)
{
    return Sng(Density(t) * L * (static_cast<double>(i1) - i2));
}

namespace frmPropVOV {
std::optional<double> GRaschet(float Q, float t1, float t2, float rho)
{
    const double g = static_cast<double>(Q) * 3600 / rho / kWaterHeat / (static_cast<double>(t1) - t2);
    // t1 = t2 or rho = 0 yields an infinity or NaN here, which this check turns into no value.
    if (!std::isfinite(g)) return std::nullopt;
    return g;
}
} // namespace frmPropVOV

double GRaschet(float Q, float t1, float t2, float rhoW)
{
    return frmPropVOV::GRaschet(Q, t1, t2, rhoW).value_or(0);
}

float I_Diagrama(float d, float t)
{
    const double td = t;
    return Sng((2501 + 1.86 * td) * d / 1000 + 1.01 * td);
}

float P_Diagrama(float t)
{
    const double td = t;
    if (td >= -50 && td <= 0) return static_cast<float>(std::exp((1738.4 + 28.74 * td) / (271 + td)));
    if (td > 0 && td <= 100) return static_cast<float>(std::exp((1500.3 + 23.5 * td) / (234 + td)));
    return 0;
}

float d_Diagrama(float Ps, std::uint8_t phi)
{
    const double p = phi;
    // Example: phi = 50 and Ps = 2000 give 622.2 / 99, about 6.28 g/kg.
    return Sng(CheckedDiv(p * kMoistureRatio / 100 * Ps, 100 - p * Ps / kAtmosphere));
}

float Interpol(float Y1, float Y2, float X1, float X2, float X)
{
    if (Y1 == Y2 || X1 == X2) return Y2;
    const double slope = (static_cast<double>(Y1) - Y2) / (static_cast<double>(X1) - X2);
    // Example: Interpol(10, 20, 0, 10, 5) has slope 1 and returns 20 - 5 = 15.
    return Sng(Y2 - slope * (static_cast<double>(X2) - X));
}

float Qcor(float L, float t1, float t2, float Qn)
{
    const float sensible = Sng(QRaschet(L, t1, t2));
    const float corrected = Sng(0.9 * Qn);
    return corrected > sensible ? corrected : Qn;
}

double RhFromMoisture(float d, float Ps)
{
    // With d = 6.285 and Ps = 2000 this is 5000 / (99 + 1) = 50, undoing the d_Diagrama example.
    const double phi = CheckedDiv(100 * (CheckedDiv(100, Ps) * 1000), CheckedDiv(kMoistureRatio, d) * 1000 + 1);
    return RoundFormat(Finite(phi), 0);
}

} // namespace qo
