#include "calc/DutyPoint.h"

#include "numbers/Numbers.h"
#include "platform/CatalogueColumns.h"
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
    ScanLast(variants, RowCounter::Bits8, {FieldKey(variant_column::kNumber, row)}, [&](const Recordset& variant) {
        const std::string fan = FieldText(variant, variant_column::kFanModel);
        const Variant motor = variant.Field(variant_column::kMotorNumber);
        if (LoadFanRow(m, fan)) m.circuits.FanMark[m.circuits.CurSide] = fan;
        if (!motor.isNull()) LoadMotorRow(m, motor.toDouble());
    });
}

bool LoadFanRow(Model& m, const std::string& model)
{
    CircuitData& c = m.circuits;
    const int s = c.CurSide;
    return ScanFirst(m.catalogue.RsFan.get(), RowCounter::Bits8, {FieldKey(fan_column::kModel, model)}, [&](const Recordset& f) {
        c.FanLmax[s] = CLng(FieldNumber(f, fan_column::kLargestFlow));
        c.FanLim2[s] = CLng(FieldNumber(f, fan_column::kLargestPressure));
        c.FanNmax[s] = CLng(FieldNumber(f, fan_column::kLargestSpeed));
        for (int k = 0; k < 5; ++k) {
            c.FanKP[k][s] = FieldNumber(f, fan_column::kPressureCurve + k);
            c.FanKN[k][s] = FieldNumber(f, fan_column::kEfficiencyCurve + k);
        }
    });
}

void LoadMotorRow(Model& m, double number)
{
    CircuitData& c = m.circuits;
    const int s = c.CurSide;
    ScanLast(m.catalogue.RsMotor.get(), RowCounter::Bits8, {FieldKey(motor_column::kNumber, number)}, [&](const Recordset& r) {
        c.MotName[s] = FieldText(r, motor_column::kDesignation);
        c.MotN[s] = static_cast<float>(FieldNumber(r, motor_column::kPower));
        c.MotRec[s] = CInt(FieldNumber(r, motor_column::kSpeed));
        c.MotF6[s] = CInt(FieldNumber(r, motor_column::kMotF6));
        c.MotI[s] = static_cast<float>(FieldNumber(r, motor_column::kCurrent));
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
