/*
 * Finds the inlet gap that trims a direct-drive fan to its circuit's pressure. It reads the fan's
 * pair of curve rows from table "Zazor" and evaluates each row's pressure and power quadratic at
 * the circuit's air flow. It interpolates the gap from the pressure surplus, raises it to a floor,
 * and then interpolates the power at that gap into GapIn.
 */
#include "calc/InletGap.h"

#include <array>
#include <cstdint>

#include "platform/CatalogueColumns.h"
#include "platform/CatalogueScan.h"
#include "treatment/CalcError.h"
#include "treatment/Psychrometrics.h"

namespace qo {

namespace {

// One curve row of a fan: its gap and the pressure (Pa) and power (kW)
// quadratics of the air flow in thousands of m3/h.
struct GapRow {
    std::int16_t gap = 0;
    std::array<float, 3> p{}, q{};
};

GapRow ReadRow(const Recordset& r)
{
    GapRow row;
    row.gap = static_cast<std::int16_t>(FieldNumber(r, gap_column::kGap));
    for (int k = 0; k < 3; ++k) {
        row.p[k] = static_cast<float>(FieldNumber(r, gap_column::kPressureCurve + k));
        row.q[k] = static_cast<float>(FieldNumber(r, gap_column::kPowerCurve + k));
    }
    return row;
}

// a3 x^2 + (L a2 / 1000 + a1) with x = L / 1000.
float AtFlow(const std::array<float, 3>& a, float L)
{
    // With a = {1, 2, 3} and L = 5000: x = 5, so 3·25 + (5000·2/1000 + 1) = 86, which is the usual
    // quadratic in thousands of m3/h.
    const float x = L / 1000;
    return a[2] * x * x + (L * a[1] / 1000 + a[0]);
}

// The gap and both quadratics are filled.
bool HasNumbers(const Recordset& r)
{
    if (r.Field(gap_column::kGap).isNull()) return false;
    for (int k = 0; k < 3; ++k)
        if (r.Field(gap_column::kPressureCurve + k).isNull() || r.Field(gap_column::kPowerCurve + k).isNull()) return false;
    return true;
}

} // namespace

float Zazor(Model& m, Prompt& prompt)
{
    const int s = m.circuits.CurSide;
    const auto fail = [&] {
        prompt.Show("Проблема с определением зазора", PromptIcon::Critical);
        return 0.0f;
    };
    std::shared_ptr<Recordset> rs = m.catalogue.DbMain ? m.catalogue.DbMain->OpenRecordset("Zazor") : nullptr;
    // A missing table, or one holding more rows than its row counter allows for, is treated as
    // unreadable and gets the same message as an incomplete pair.
    if (!rs || rs->RecordCount() > MostRows(gap_column::kRowCounter)) return fail();
    GapRow row1, row2;
    bool pairComplete = true;
    // Only the first row of the fan model counts as the pair's first row; a row with an empty
    // field makes the pair fail further down.
    const bool found = ScanFirst(rs.get(), gap_column::kRowCounter, {FieldKey(gap_column::kFanModel, m.circuits.FanMark[s])}, [&](const Recordset& r) {
        pairComplete = HasNumbers(r);
        if (pairComplete) row1 = ReadRow(r);
    });
    if (found) {
        // The pair's second row is simply the next record in table order.
        rs->MoveNext();
        if (!pairComplete || rs->EOF_() || !HasNumbers(*rs)) return fail();
        row2 = ReadRow(*rs);
    }
    const float L = m.circuits.AirFlow[s];
    const float P1 = AtFlow(row1.p, L), P2 = AtFlow(row2.p, L);
    const float Q1 = AtFlow(row1.q, L), Q2 = AtFlow(row2.q, L);
    // A fan without rows leaves both rows zeroed, so P1 is 0 at any flow and no gap is needed.
    if (P1 == 0) {
        m.circuits.GapIn[s] = 0;
        return 0;
    }
    float gap = 0;
    try {
        // With gaps 5 and 15, P2 − P1 = 200 and a surplus of 100, the interpolated gap is 10. The
        // floor of 13 (10 · 1.3) then raises it to 13.
        gap = Interpol(row1.gap, row2.gap, 0, P2 - P1, m.circuits.FanRes3[s] - m.circuits.FreeP[s]);
        // The gap difference is cut to a 16-bit integer before it is multiplied by 1.3.
        const float least = static_cast<float>(static_cast<std::int16_t>(row2.gap - row1.gap) * 1.3);
        if (least > gap) gap = least;
        m.circuits.GapIn[s] = Interpol(Q1, Q2, row1.gap, row2.gap, gap);
    } catch (const CalcError&) {
        prompt.Show("Проблема с определением зазора", PromptIcon::Critical);
    }
    return gap;
}

} // namespace qo
