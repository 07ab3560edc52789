#include "treatment/ChannelCooler.h"

#include <array>
#include <exception>

#include "texts/LangText.h"
#include "treatment/CoilElement.h"
#include "treatment/Cooler.h"
#include "treatment/Psychrometrics.h"

namespace qo {

namespace {

constexpr LangText kOversized{
    "Охладитель существенно переразмерен. Уменьшите температуру воздуха на выходе или уменьшите типоразмер установки!",
    "Cooler power is too high. Reduce outlet air temperature or decrease size of unit!"};

// Share of the coil's reach below which the coil counts as much too large.
constexpr double kOversizedShare = 0.6;
// Coil surface temperature, degC.
constexpr float kFreonSurface = 7.0F;
constexpr float kWaterSurface = 19.0F / 2 + 1;

// Reach factor at inlet humidity 0, 20, 40, 60, 80 and 100 %, and the
// multiplier of the kind.
constexpr std::array<float, 6> kHumiditySupport{0, 20, 40, 60, 80, 100};
constexpr std::array<float, 6> kFreonFactor{1.0F, 0.94F, 0.86F, 0.74F, 0.64F, 0.6F};
constexpr std::array<float, 6> kWaterFactor{1.0F, 0.92F, 0.85F, 0.68F, 0.57F, 0.5F};
constexpr float kFreonMultiplier = 0.94F;
constexpr float kWaterMultiplier = 0.93F;

// The band of support points whose upper end covers rh1: below 20, 20..40,
// above 40 up to 60, above 60 up to 80, above 80 (extrapolated beyond 100).
std::size_t UpperSupport(std::uint8_t rh1)
{
    if (rh1 < 20) return 1;
    if (rh1 <= 40) return 2;
    if (rh1 <= 60) return 3;
    if (rh1 <= 80) return 4;
    return 5;
}

} // namespace

float CoolerHumidityFactor(std::uint8_t kind, std::uint8_t rh1)
{
    const bool freon = kind == kDirectExpansionCoil;
    const std::array<float, 6>& factor = freon ? kFreonFactor : kWaterFactor;
    const std::size_t up = UpperSupport(rh1);
    const float k = Interpol(factor[up - 1], factor[up], kHumiditySupport[up - 1], kHumiditySupport[up], rh1);
    return Sng(static_cast<double>(k) * (freon ? kFreonMultiplier : kWaterMultiplier));
}

ChannelCoolerStatus OhlVOV(Model& m, Prompt& prompt, float t1, float t2, std::uint8_t kind, std::uint8_t rh1, float V,
                           std::uint8_t e)
{
    if (!coil::ValidElement(e)) return ChannelCoolerStatus::Unreachable;
    ElementData& el = m.elements;
    try {
        const float d1 = d_Diagrama(P_Diagrama(t1), rh1);
        const float I1 = I_Diagrama(d1, t1);
        el.ElmI1[e] = coil::Stored(I1, 1);

        const float tmin = Tohlagd(m, t1, rh1, kind, V);
        const float k = CoolerHumidityFactor(kind, rh1);
        const float reach = Sng((static_cast<double>(t1) - tmin) * k);
        el.CoilTLim = Sng(static_cast<double>(t1) - reach);
        const float required = Sng(static_cast<double>(t1) - t2);
        if (reach < required) {
            el.CoilQ[e] = 0;
            return ChannelCoolerStatus::Unreachable;
        }

        ChannelCoolerStatus status = ChannelCoolerStatus::Reachable;
        const double share = CheckedDiv(CheckedDiv(required, static_cast<double>(t1) - tmin), k);
        if (m.run.InCalc == 0 && share < kOversizedShare) {
            prompt.Show(kOversized.In(m.unit.LangEng), PromptIcon::Exclamation);
            status = ChannelCoolerStatus::Oversized;
        }

        const float surface = kind == kDirectExpansionCoil ? kFreonSurface : kWaterSurface;
        const float d2 = CoolerOutletMoisture(surface, t1, t2, d1, I1);
        const float Ps2 = P_Diagrama(t2);
        const std::uint8_t rh2 = ByteOf(RhFromMoisture(d2, Ps2));
        const float I2 = I_Diagrama(d_Diagrama(Ps2, rh2), t2);
        el.ElmRH2[e] = rh2;
        el.ElmI2[e] = I2;
        return status;
    } catch (const std::exception&) {
        el.CoilQ[e] = 0;
        return ChannelCoolerStatus::Unreachable;
    }
}

} // namespace qo
