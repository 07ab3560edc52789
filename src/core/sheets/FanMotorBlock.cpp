#include "sheets/FanMotorBlock.h"

#include <string>

#include "model/UnitFamily.h"
#include "numbers/Numbers.h"
#include "sheets/SheetValues.h"

namespace qo {
namespace {

// The fan section whose motor is single-phase when its designation ends in "E".
constexpr std::uint8_t kSinglePhaseFan = 57;
// Below this motor power (kW) the motor also runs on 3~220.
constexpr float kDeltaStarLimit = 4.0f;
// The drive codes that print drive lines.
constexpr std::uint8_t kFrequencyDrive = 1;
constexpr std::uint8_t kBeltDrive = 4;

// The supply lines of the motor: voltage and current.
void SupplyLines(const SectionBlock& b, int s, bool singlePhaseSection, bool lowPower)
{
    const CircuitData& c = b.m.circuits;
    const char* label = "U, В (I, A)";
    if (singlePhaseSection) {
        ParamLine(b.w, label, [&] {
            const std::string name = SideValue(c.MotName, s);
            const char* prefix = !name.empty() && name.back() == 'E' ? "1~220 (" : "3~380 (";
            return prefix + SingleText(SideValue(c.MotI, s)) + ")";
        });
        return;
    }
    ParamLine(b.w, label, [&] { return "3~380 (" + SingleText(SideValue(c.MotI, s)) + ")"; });
    if (lowPower)
        ParamLine(b.w, label, [&] { return "3~220 (" + Format(SideValue(c.MotI, s) * 1.75, 1) + ")"; });
}

} // namespace

void FanMotorBlock(const SectionBlock& b)
{
    SheetWriter& w = b.w;
    const Model& m = b.m;
    const CircuitData& c = m.circuits;
    w.SetBold(false);
    // The circuit and what decides the lines; a circuit outside the arrays
    // leaves every condition false and fails each line that reads it.
    int s = -1;
    std::uint8_t drive = 0;
    bool throttled = false, singlePhaseSection = false, lowPower = false;
    w.Step([&] {
        singlePhaseSection = b.Code() == kSinglePhaseFan;
        s = PositionValue(m.sections.SecSide, b.i);
        drive = SideValue(c.FanDes, s);
        throttled = SideValue(c.ThrP, s) != 0;
        lowPower = SideValue(c.MotN, s) < kDeltaStarLimit;
    });

    if (Family(m) == UnitFamily::Compact) {
        // A compact unit names the fan section by its designation in the section table.
        std::string designation;
        w.Step([&] { designation = m.sections.Tables.MSFlexGrid1.At(b.i, 1); });
        ColumnText(w, designation);
    }
    if (b.Sectional())
        ParamLine(w, w.Lang("Раб. колесо, мм", "Wheel, mm"), [&] { return SideValue(c.FanMark, s); });
    ParamLine(w, w.Lang("Стат. давл., Па", "Pst., Pa"), [&] { return SideValue(m.view.main.Text2, s).Text; });
    ParamLine(w, PropCaption(m, "Label61"), [&] { return PrintNum(SideValue(c.FanN, s)); });
    if (throttled)
        ParamLine(w, "Дорег., Па", [&] { return SheetWriter::IntegerPrintForm(SideValue(c.ThrP, s)); });
    SubHeading(w, PropCaption(m, "Frame11"));
    if (!singlePhaseSection)
        ParamLine(w, PropCaption(m, "Label65"), [&] { return SideValue(c.MotName, s); });
    ParamLine(w, w.Lang("Nном, кВт", "Nnom, kW"), [&] { return PrintNum(SideValue(c.MotN, s)); });
    SupplyLines(b, s, singlePhaseSection, lowPower);
    ParamLine(w, PropCaption(m, "Label69"), [&] { return SheetWriter::IntegerPrintForm(SideValue(c.MotRec, s)); });
    // A belt drive prints its speed ratio and the belt type the window shows;
    // the supply frequency is the frequency-regulated drive's alone.
    if (drive == kBeltDrive) {
        ParamLine(w, PropCaption(m, "Label67"), [&] { return m.view.props.Label68.Shown(); });
        ParamLine(w, "Тип ремня", [&] { return SideValue(c.BeltType, s); });
    }
    if (drive == kFrequencyDrive) {
        ParamLine(w, "f, Гц", [&] {
            const auto motorSpeed = SideValue(c.MotRec, s);
            if (motorSpeed == 0) throw SheetFault(kDivisionByZero, "Division by zero");
            return Format(SideValue(c.FanN, s) / static_cast<float>(motorSpeed) * 50.0f, 0);
        });
    }
    CursorPlacement(w);
}

} // namespace qo
