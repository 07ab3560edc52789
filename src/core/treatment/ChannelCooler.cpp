/*
 * Works out the air state behind a cooler. The coil's reach, the inlet-to-surface temperature span
 * scaled by a humidity factor, gives the lowest outlet it can make. An outlet past that reach, or
 * a failed checked step, returns Unreachable. Otherwise the outlet humidity and enthalpy follow a
 * line from the inlet state toward saturated air at the coil surface.
 */
#include "treatment/ChannelCooler.h"

#include <array>

#include "numbers/Numbers.h"
#include "texts/LangText.h"
#include "treatment/CalcError.h"
#include "treatment/Cooler.h"
#include "treatment/Psychrometrics.h"

namespace qo {
namespace {

constexpr LangText kOversized{
    "Охладитель существенно переразмерен. Уменьшите температуру воздуха на выходе или уменьшите типоразмер установки!",
    "Cooler power is too high. Reduce outlet air temperature or decrease size of unit!"};

constexpr std::array<float, 6> kSupportRh{0, 20, 40, 60, 80, 100};
constexpr std::array<float, 6> kFreonFactor{1.0f, 0.94f, 0.86f, 0.74f, 0.64f, 0.6f};
constexpr std::array<float, 6> kWaterFactor{1.0f, 0.92f, 0.85f, 0.68f, 0.57f, 0.5f};

// The share of the coil's reach at inlet humidity rh1: a line through the
// support points of the band (below 20; 20..40; above 40 to 60; above 60
// to 80; above 80, extrapolated beyond 100), times 0.94 (freon) or 0.93.
float HumidityFactor(std::uint8_t rh1, bool freon)
{
    const auto& f = freon ? kFreonFactor : kWaterFactor;
    std::size_t band = 0;
    if (rh1 < 20) band = 0;
    else if (rh1 <= 40) band = 1;
    else if (rh1 <= 60) band = 2;
    else if (rh1 <= 80) band = 3;
    else band = 4;
    // band + 1 is at most 5, so both support points exist. rh1 = 50 with water lies halfway
    // between 0.85 and 0.68, giving 0.765 before the 0.93.
    const float k = Interpol(f[band], f[band + 1], kSupportRh[band], kSupportRh[band + 1], rh1);
    return k * (freon ? 0.94f : 0.93f);
}

} // namespace

CoolerStatus OhlVOV(Model& m, Prompt& prompt, float t1, float t2, std::uint8_t kind, std::uint8_t rh1, float V,
                    std::uint8_t e)
{
    ElementData& el = m.elements;
    const bool freon = kind == 9;
    try {
        const float d1 = d_Diagrama(P_Diagrama(t1), rh1);
        const float I1 = I_Diagrama(d1, t1);
        el.ElmI1[e] = static_cast<float>(RoundFormat(I1, 1));
        const float tmin = Tohlagd(m, t1, rh1, kind, V);
        const float k = HumidityFactor(rh1, freon);
        // Example: t1 30, tmin 10 and k 0.7 give a reach of 14 K and CoilTlim 16. An outlet of 18
        // asks for 12 K and is reachable. CoilTlim is written even when the outlet is not.
        const float reach = Sng((static_cast<double>(t1) - tmin) * k);
        el.CoilTlim = Sng(t1 - static_cast<double>(reach));
        if (reach < Sng(static_cast<double>(t1) - t2)) {
            el.CoilQ[e] = 0;
            return CoolerStatus::Unreachable;
        }
        CoolerStatus status = CoolerStatus::Reachable;
        // Share of the reach the duty uses. With the numbers above, 12 / 20 / 0.7 ≈ 0.86. An
        // outlet of 25 gives ≈ 0.36, which raises the message, yet the outlet state is still
        // worked out.
        const double r = CheckedDiv(CheckedDiv(static_cast<double>(t1) - t2, static_cast<double>(t1) - tmin), k);
        if (m.run.InCalc == 0 && r < 0.6) {
            prompt.Show(kOversized.In(m.unit.LangEng), PromptIcon::Exclamation);
            status = CoolerStatus::Oversized;
        }
        const float tc = freon ? 7.0f : 10.5f;
        const float dc = d_Diagrama(P_Diagrama(tc), 100);
        const float Ps2 = P_Diagrama(t2);
        const float ds2 = d_Diagrama(Ps2, 100);
        double d2 = d1;
        // Moisture condenses only when saturated air at the coil surface holds less than the inlet
        // air. The enthalpy then falls along the line to (tc, Is), and d2 follows from I = 1.01·t
        // + d(2501 + 1.86·t)/1000.
        if (dc < d1) {
            const double Is = I_Diagrama(dc, tc);
            const double I2 = I1 - (static_cast<double>(t2) - t1) * CheckedDiv(I1 - Is, static_cast<double>(tc) - t1);
            d2 = (I2 - 1.01 * t2) / (2501 + 1.86 * t2) * 1000;
        }
        // The outlet holds no more moisture than saturated air at t2.
        if (d2 > ds2) d2 = ds2;
        const double rh2 = CheckedDiv(CheckedDiv(100, Ps2) * 1000, CheckedDiv(0.6222, d2) * 1000 + 1) * 100;
        el.ElmRH2[e] = ByteOf(RoundFormat(rh2, 0));
        // Taken from the rounded humidity, so the enthalpy matches the stored ElmRH2.
        el.ElmI2[e] = I_Diagrama(d_Diagrama(Ps2, el.ElmRH2[e]), t2);
        return status;
    } catch (const CalcError&) {
        el.CoilQ[e] = 0;
        return CoolerStatus::Unreachable;
    }
}

} // namespace qo
