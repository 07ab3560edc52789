/*
 * Turns data-described parameter lines into printed lines. LabelText picks a line's label and
 * ValueText formats the value of the element in the block's slot according to its Value kind.
 * ParamLines passes both to ParamLine, which reads the value first, so a value that fails drops
 * only its own line.
 */
#include "sheets/ParamLines.h"

#include "numbers/Numbers.h"
#include "sheets/SheetValues.h"

namespace qo {
namespace {

// Sizes not listed here, such as 10, fall to the default text.
std::string PumpOfSize(std::uint8_t sizeNo)
{
    switch (sizeNo) {
    case 6: return "3 (6.7)";
    case 7:
    case 8: return "4 (8.7)";
    case 12:
    case 20: return "5.5 (11.6)";
    default: return "7.5 (14)";
    }
}

// A DX cooler has two circuits in a sectional unit and one in a compact
// unit; on the two-page sheet the combined sections always print two.
int CircuitCount(const SectionBlock& b)
{
    // On the two-page sheet any code other than the freon cooler prints 2; otherwise a sectional
    // unit prints 2 and a compact one prints 1.
    const bool combined = b.Code() != section::kFreonCooler;
    if (!b.w.OnePage() && combined) return 2;
    return b.Sectional() ? 2 : 1;
}

} // namespace

std::string LabelText(const SectionBlock& b, const ParamLabel& label)
{
    // A caption, when set, wins over the fixed Russian and English texts.
    if (label.caption) return PropCaption(b.m, label.caption);
    return label.en ? b.w.Lang(label.ru, label.en) : label.ru;
}

std::string ValueText(const SectionBlock& b, int slot, const LineOfValue& line)
{
    const ElementData& d = b.m.elements;
    // A lambda, so ElementOf runs only for the element cases, and inside ParamLine's value read,
    // where a failure only drops the line.
    const auto element = [&] { return ElementOf(b.m, b.i, slot); };
    const auto number = [](float v) { return PrintNum(v); };
    switch (line.value) {
    case Value::ElmT1: return number(ElementValue(d.ElmT1, element()));
    case Value::ElmT2: return number(ElementValue(d.ElmT2, element()));
    case Value::ElmTw1: return number(ElementValue(d.ElmTw1, element()));
    case Value::ElmTw2: return number(ElementValue(d.ElmTw2, element()));
    case Value::ElmRH1: return SheetWriter::IntegerPrintForm(ElementValue(d.ElmRH1, element()));
    case Value::ElmRH2: return SheetWriter::IntegerPrintForm(ElementValue(d.ElmRH2, element()));
    case Value::ElmRows: return SheetWriter::IntegerPrintForm(ElementValue(d.ElmRows, element()));
    case Value::ElmEff: return number(ElementValue(d.ElmEff, element()));
    case Value::CoilQ: return number(ElementValue(d.CoilQ, element()));
    case Value::CoilGw: return number(ElementValue(d.CoilGw, element()));
    case Value::CoilDPw: return number(ElementValue(d.CoilDPw, element()));
    case Value::Conn1: return ElementValue(d.ElmConn1, element());
    case Value::Conn2: return ElementValue(d.ElmConn2, element());
    case Value::SecDP: return OneDecimal(PositionValue(b.m.sections.SecDP, b.i));
    case Value::RecDPSupply: return OneDecimal(b.m.circuits.RecDP[0]);
    case Value::RecDPExhaust: return OneDecimal(b.m.circuits.RecDP[1]);
    case Value::HeatRecovered: return b.m.view.props.Label62.Shown();
    case Value::WaterAbsorbed: return b.m.view.props.Label107.Shown();
    case Value::AutoHumidifying: return SheetWriter::IntegerPrintForm(b.m.view.props.Check4);
    case Value::Pump: return PumpOfSize(b.m.unit.SizeNo);
    case Value::Circuits: return SheetWriter::IntegerPrintForm(CircuitCount(b));
    case Value::Fixed: return line.fixedEn ? b.w.Lang(line.fixedRu, line.fixedEn) : line.fixedRu;
    }
    // A Value outside the listed cases gives an empty value, not a failure.
    return {};
}

void ParamLines(const SectionBlock& b, int slot, std::span<const LineOfValue> lines)
{
    // The value lambda holds `line` by reference, which works because ParamLine reads it before
    // returning.
    for (const LineOfValue& line : lines)
        ParamLine(b.w, LabelText(b, line.label), [&] { return ValueText(b, slot, line); });
}

} // namespace qo
