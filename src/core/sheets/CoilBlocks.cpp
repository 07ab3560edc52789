/*
 * Prints one coil's parameter lines inside a section block. A line table is chosen by coil kind
 * and copied, then trimmed or reordered for the unit and the sheet. A sub-heading comes first
 * where the section holds more than this coil, ParamLines prints the lines, and the cursor goes
 * back to column X for the next block. Each table entry pairs a Russian and an English label with
 * the value it fetches.
 */
#include "sheets/CoilBlocks.h"

#include <array>
#include <vector>

#include "sheets/ParamLines.h"

namespace qo {
namespace {

// LinesOf erases entries 3 and 4, the two humidities, when the unit has no spray humidifier, so
// those lines must stay at those indices.
constexpr std::array<LineOfValue, 11> kHeaterLines{{
    {{"Q, кВт", "Q, kW"}, Value::CoilQ},
    {{"tвх.в-х, гр.", "tin.a, dgrs"}, Value::ElmT1},
    {{"tвых.в-х, гр.", "tout.a, dgrs"}, Value::ElmT2},
    {{"Отн. вл.вх., %", "r.h.in, %"}, Value::ElmRH1},
    {{"Отн. вл.вых., %", "r.h.out, %"}, Value::ElmRH2},
    {{"tвх.вд., гр.", "tin.w., dgrs"}, Value::ElmTw1},
    {{"tвых.вд., гр.", "tout.w., dgrs"}, Value::ElmTw2},
    {{"Gвд., м3/ч", "Gw., m3/h"}, Value::CoilGw},
    {{"П. давл.вд., кПа", "dPw, kPa"}, Value::CoilDPw},
    {{"Подсоед.", "Connect."}, Value::Conn1},
    {{"Рядность", "Rows"}, Value::ElmRows},
}};

// This table has the heater's order; entries 2 and 3 are swapped on the two-page sheet for the
// section codes in kHumidityFirstCoolers.
constexpr std::array<LineOfValue, 11> kWaterCoolerLines{{
    {{"Q, кВт", "Q, kW"}, Value::CoilQ},
    {{"tвх.в-х, гр.", "tin.a, dgrs."}, Value::ElmT1},
    {{"tвх.вых, гр.", "tout.a, dgrs."}, Value::ElmT2},
    {{"Отн. вл.вх., %", "r.h.in, %"}, Value::ElmRH1},
    {{"Отн. вл.вых., %", "r.h.out, %"}, Value::ElmRH2},
    {{"tвх.вд., гр.", "tin.w., dgrs."}, Value::ElmTw1},
    {{"tвых.вд., гр.", "tout.w., dgrs."}, Value::ElmTw2},
    {{"Gвд., м3/ч", "Gw., m3/h"}, Value::CoilGw},
    {{"П. давл.вд., кПа", "dPw., kPa"}, Value::CoilDPw},
    {{"Подсоед.", "Connect."}, Value::Conn1},
    {{"Рядность", "Rows"}, Value::ElmRows},
}};

// Entry 0 is Value::Fixed and carries its own text in both languages instead of a model value.
constexpr std::array<LineOfValue, 10> kDxCoolerLines{{
    {{"Фреон:", "Freon:"}, Value::Fixed, "R22 (5гр.)", "R22 (5dgrs.)"},
    {{"Q, кВт", "Q, kW"}, Value::CoilQ},
    {{"tвх.в-х, гр.", "tin.a, dgrs."}, Value::ElmT1},
    {{"Отн. вл.вх., %", "r.h.in, %"}, Value::ElmRH1},
    {{"tвх.вых, гр.", "tout.a, dgrs."}, Value::ElmT2},
    {{"Отн. вл.вых., %", "r.h.out, %"}, Value::ElmRH2},
    {{"Контуры", "Circuit"}, Value::Circuits},
    {{"Подс. жидк., мм", "Conn. high, mm"}, Value::Conn1},
    {{"Подс. газ., мм", "Conn. low, mm"}, Value::Conn2},
    {{"Рядность", "Rows"}, Value::ElmRows},
}};

// The water cooler's lines on the two-page sheet in the single cooler and the
// filter, heater and cooler sections: inlet humidity before outlet temperature.
constexpr CodeSet kHumidityFirstCoolers{"10 32 34"};

// Works on a copy so that the edits leave the constant tables untouched; a coil value outside the
// three cases gives no lines.
std::vector<LineOfValue> LinesOf(const SectionBlock& b, Coil coil)
{
    switch (coil) {
    case Coil::WaterHeater: {
        std::vector<LineOfValue> lines(kHeaterLines.begin(), kHeaterLines.end());
        // The humidities only in a unit with a spray humidifier.
        if (b.m.sections.PosHum == 0) lines.erase(lines.begin() + 3, lines.begin() + 5);
        return lines;
    }
    case Coil::WaterCooler: {
        std::vector<LineOfValue> lines(kWaterCoolerLines.begin(), kWaterCoolerLines.end());
        // After the swap the lines read Q, tin.a, r.h.in, tout.a, r.h.out.
        if (!b.w.OnePage() && kHumidityFirstCoolers.Contains(b.Code())) std::swap(lines[2], lines[3]);
        return lines;
    }
    case Coil::DxCooler: return {kDxCoolerLines.begin(), kDxCoolerLines.end()};
    }
    return {};
}

// Holds the sub-heading texts and the section code in which this coil stands alone.
struct CoilHeading {
    const char* ru;
    const char* en;
    std::uint8_t ownSection; // the coil's single-coil section prints no sub-heading
};

// A coil value outside the three cases gives null texts and section code 0.
CoilHeading HeadingOf(Coil coil)
{
    switch (coil) {
    case Coil::WaterHeater: return {"Нагреватель", "Heater", section::kHeater};
    case Coil::WaterCooler: return {"Охладитель", "Cooler", section::kWaterCooler};
    case Coil::DxCooler: return {"Охладитель", "Cooler", section::kFreonCooler};
    }
    return {};
}

} // namespace

void CoilBlock(const SectionBlock& b, Coil coil, int slot)
{
    const CoilHeading heading = HeadingOf(coil);
    // A section whose code is the coil's own section holds only that coil, so it prints no
    // sub-heading.
    if (b.Code() != heading.ownSection) {
        // The heater opens at column X; a cooler follows a heater that ended there.
        if (coil == Coil::WaterHeater) CursorPlacement(b.w);
        SubHeadingHere(b.w, b.w.Lang(heading.ru, heading.en));
    }
    b.w.SetBold(false);
    const std::vector<LineOfValue> lines = LinesOf(b, coil);
    ParamLines(b, slot, lines);
    // Ending at column X lets the next block in the section start in the right place.
    CursorPlacement(b.w);
}

} // namespace qo
