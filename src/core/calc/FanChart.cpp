/*
 * Refreshes the current circuit's fan limits and curves from the fan table row named in the
 * properties window. It copies the row field by field through Take, so a blank or non-numeric cell
 * keeps the value already loaded.
 */
#include "calc/FanChart.h"

#include "numbers/Numbers.h"
#include "platform/CatalogueColumns.h"
#include "platform/CatalogueScan.h"

namespace qo {

namespace {

// Writes a field into `target` converted by `convert`; an empty field leaves it.
template <typename T, typename Convert> void Take(const Recordset& r, int field, T& target, Convert convert)
{
    const Variant v = r.Field(field);
    // Rejects a null field, and also a text field that does not parse as a number.
    if (!v.isNull() && !(v.isText() && !ParseNumber(v.toText()))) target = convert(v.toDouble());
}

} // namespace

bool FanChart(Model& m)
{
    CircuitData& c = m.circuits;
    const int s = c.CurSide;
    return ScanLast(m.catalogue.RsFan.get(), fan_column::kRowCounter, {FieldKey(fan_column::kModel, m.view.props.Combo1.SelectedText())},
             [&](const Recordset& r) {
                 Take(r, fan_column::kLargestFlow, c.FanLmax[s], CLng);
                 Take(r, fan_column::kLargestPressure, c.FanLim2[s], CLng);
                 Take(r, fan_column::kLargestSpeed, c.FanNmax[s], CLng);
                 const auto asDouble = [](double v) { return v; };
                 for (int k = 0; k < 5; ++k) {
                     Take(r, fan_column::kPressureCurve + k, c.FanKP[k][s], asDouble);
                     Take(r, fan_column::kEfficiencyCurve + k, c.FanKN[k][s], asDouble);
                 }
                 // With a zero outlet area Pdin gives 0, so FanPressure then subtracts no dynamic
                 // pressure.
                 m.unit.FanOutArea = 0;
             }) != 0;
}

} // namespace qo
