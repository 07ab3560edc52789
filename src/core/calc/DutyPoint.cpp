#include "calc/DutyPoint.h"

#include "numbers/Numbers.h"
#include "platform/CatalogueScan.h"

namespace qo {

namespace {

// A quartic of the flow with coefficients [q^0..q^4][side] in double precision.
double Quartic(const std::array<CircuitData::PerSide<double>, 5>& c, int side, double q)
{
    return c[0][side] + c[1][side] * q + c[2][side] * q * q + c[3][side] * q * q * q + c[4][side] * q * q * q * q;
}

} // namespace

void FanDataLoad(Model& m, std::uint8_t row, Recordset* variants)
{
    CircuitData& c = m.circuits;
    const int s = c.CurSide;
    ScanLast(variants, RowCounter::Bits8, {FieldKey(0, row)}, [&](const Recordset& variant) {
        const std::string fan = FieldText(variant, 2);
        const Variant motorKey = variant.Field(3);
        ScanFirst(m.catalogue.RsFan.get(), RowCounter::Bits8, {FieldKey(1, fan)}, [&](const Recordset& f) {
            c.FanLmax[s] = CLng(FieldNumber(f, 2));
            c.FanLim2[s] = CLng(FieldNumber(f, 3));
            c.FanNmax[s] = CLng(FieldNumber(f, 4));
            c.FanMark[s] = fan;
            for (int k = 0; k < 5; ++k) {
                c.FanKP[k][s] = FieldNumber(f, 5 + k);
                c.FanKN[k][s] = FieldNumber(f, 11 + k);
            }
        });
        ScanLast(m.catalogue.RsMotor.get(), RowCounter::Bits8,
                 [&](const Recordset& r) { return !motorKey.isNull() && NumberKeyMatches(r.Field(0), motorKey.toDouble()); },
                 [&](const Recordset& r) {
                     c.MotN[s] = static_cast<float>(FieldNumber(r, 2));
                     c.MotRec[s] = CInt(FieldNumber(r, 3));
                     c.MotF6[s] = CInt(FieldNumber(r, 6));
                     c.MotName[s] = FieldText(r, 1);
                     c.MotI[s] = static_cast<float>(FieldNumber(r, 5));
                 });
    });
}

float KPD(const Model& m, float p, float L)
{
    const CircuitData& c = m.circuits;
    const int s = c.CurSide;
    const float r = p / L / L;
    const std::int32_t limit = CLng(c.FanLmax[s] * 1.2);
    std::int32_t q = 0;
    if (limit >= 0) {
        for (; q <= limit; q += 16) {
            const float fan = static_cast<float>(Quartic(c.FanKP, s, q));
            const float system = r * static_cast<float>(q) * static_cast<float>(q);
            if (system >= fan) break;
        }
    }
    return static_cast<float>(Quartic(c.FanKN, s, q) / 100);
}

float Pdin(float L, float F)
{
    if (F == 0) return 0;
    const float v = L / 3600 / F;
    return 1.2f * v * v / 2;
}

} // namespace qo
