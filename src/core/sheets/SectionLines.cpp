/*
 * Holds the parameter lines of the regenerator, recuperator, electric-heater, spray-humidifier and
 * mixing blocks as constant arrays in print order, handed out as spans for ParamLines. It also
 * draws the mixing block, whose sub-heading depends on the section code.
 */
#include "sheets/SectionLines.h"

#include <array>

namespace qo {
namespace {

constexpr std::array<LineOfValue, 6> kRegenerator{{
    {{"Потери давл., Па", "Press. drop, Pa"}, Value::SecDP},
    {{nullptr, nullptr, "Label28"}, Value::ElmT1},
    {{"tвыт., гр.", "tout., dgrs."}, Value::ElmT2},
    {{"КПД, %", "Ef., %"}, Value::ElmEff},
    {{nullptr, nullptr, "Label48"}, Value::ElmTw1},
    {{nullptr, nullptr, "Label33"}, Value::HeatRecovered},
}};

constexpr std::array<LineOfValue, 9> kRecuperator{{
    {{"Пот. давл.(П), Па", "dP(S), Pa"}, Value::RecDPSupply},
    {{"Пот. давл.(В), Па", "dP(E), Pa"}, Value::RecDPExhaust},
    {{"tнар., гр.", "tin., dgrs."}, Value::ElmT1},
    {{"Отн. вл.нар, %", "r.h.in, %"}, Value::ElmRH1},
    {{"tвыт., гр.", "tout., dgrs."}, Value::ElmT2},
    {{"Отн. вл.выт., %", "r.h.out., %"}, Value::ElmRH2},
    {{"КПД, %", "Ef., %"}, Value::ElmEff},
    {{nullptr, nullptr, "Label48"}, Value::ElmTw1},
    {{nullptr, nullptr, "Label33"}, Value::HeatRecovered},
}};

// The electric heater's block prints the pressure-drop line before these four lines, from the Drop
// item that comes first in row 48.
constexpr std::array<LineOfValue, 4> kElectricHeater{{
    {{"tвх.в-х, гр.", "tin, dgrs"}, Value::ElmT1},
    {{"tвых.в-х, гр.", "tout, dgrs"}, Value::ElmT2},
    {{"Q, кВт", "Q, kW"}, Value::CoilQ},
    {{"Мощность, кВт", "Qo, kW"}, Value::ElmEff},
}};

// The spray humidifier prints Russian labels in both languages.
constexpr std::array<LineOfValue, 9> kHumidifier{{
    {{"Адиаб. КПД, %"}, Value::ElmEff},
    {{"Погл. воды, кг/ч"}, Value::WaterAbsorbed},
    {{"Насос, кВт(А)"}, Value::Pump},
    {{"Насос, В"}, Value::Fixed, "3х380"},
    {{"Подвод"}, Value::Fixed, "G 3/4"},
    {{"Слив"}, Value::Fixed, "G1 1/2"},
    {{"Перелив"}, Value::Fixed, "G1 1/2"},
    {{"Ряды форс., шт."}, Value::Fixed, "2"},
    {{"Режим расчёта"}, Value::AutoHumidifying},
}};

constexpr std::array<LineOfValue, 4> kMixing{{
    {{nullptr, nullptr, "Label28"}, Value::ElmT1},
    {{nullptr, nullptr, "Label30"}, Value::ElmT2},
    {{nullptr, nullptr, "Label31"}, Value::ElmRows},
    {{nullptr, nullptr, "Label35"}, Value::ElmTw1},
}};

// The mixing sections name the mixing in their title already.
constexpr CodeSet kMixingSections{"18 45 53"};

} // namespace

// The spans view namespace-scope constant arrays, so they stay valid for the program's whole run.
std::span<const LineOfValue> RegeneratorLines() { return kRegenerator; }
std::span<const LineOfValue> RecuperatorLines() { return kRecuperator; }
std::span<const LineOfValue> ElectricHeaterLines() { return kElectricHeater; }
std::span<const LineOfValue> HumidifierLines() { return kHumidifier; }

void MixingBlock(const SectionBlock& b)
{
    // Sections 18, 45 and 53 skip the sub-heading. Any other code that reaches this block, such as
    // 5 or 27, first prints "Смешение" or "Mixing" at the current print position.
    if (!kMixingSections.Contains(b.Code())) SubHeadingHere(b.w, b.w.Lang("Смешение", "Mixing"));
    // Reads the four lines from element slot 1, whatever the section.
    ParamLines(b, 1, kMixing);
}

} // namespace qo
