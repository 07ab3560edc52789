/*
 * Loads catalogue rows into the fan and motor arrays of circuit CurSide and computes dynamic
 * pressure. FanDataLoad finds the variant row, then passes its fan model to LoadFanRow and its
 * motor number to LoadMotorRow. Every write goes to the current side, so CurSide must be set
 * before any of these is called.
 */
#include "calc/DutyPoint.h"

#include "numbers/Numbers.h"
#include "platform/CatalogueColumns.h"
#include "platform/CatalogueScan.h"

namespace qo {

void FanDataLoad(Model& m, std::uint8_t row, Recordset* variants)
{
    ScanLast(variants, variant_column::kRowCounter, {FieldKey(variant_column::kNumber, row)}, [&](const Recordset& variant) {
        const std::string fan = FieldText(variant, variant_column::kFanModel);
        const Variant motor = variant.Field(variant_column::kMotorNumber);
        // FanMark changes only when the fan table has the model, so it never names a fan whose
        // data were not loaded.
        if (LoadFanRow(m, fan)) m.circuits.FanMark[m.circuits.CurSide] = fan;
        // A variant without a motor number leaves the motor data as they were.
        if (!motor.isNull()) LoadMotorRow(m, motor.toDouble());
    });
}

bool LoadFanRow(Model& m, const std::string& model)
{
    CircuitData& c = m.circuits;
    const int s = c.CurSide;
    return ScanFirst(m.catalogue.RsFan.get(), fan_column::kRowCounter, {FieldKey(fan_column::kModel, model)}, [&](const Recordset& f) {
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
    ScanLast(m.catalogue.RsMotor.get(), motor_column::kRowCounter, {FieldKey(motor_column::kNumber, number)}, [&](const Recordset& r) {
        c.MotName[s] = FieldText(r, motor_column::kDesignation);
        c.MotN[s] = static_cast<float>(FieldNumber(r, motor_column::kPower));
        c.MotRec[s] = CInt(FieldNumber(r, motor_column::kSpeed));
        c.MotF6[s] = CInt(FieldNumber(r, motor_column::kMotF6));
        c.MotI[s] = static_cast<float>(FieldNumber(r, motor_column::kCurrent));
    });
}

float Pdin(float L, float F)
{
    if (F == 0) return 0;
    // Example: 3600 m3/h through 0.5 m2 is 2 m/s, which gives 1.2 x 4 / 2 = 2.4 Pa.
    const float v = L / 3600 / F;
    return 1.2f * v * v / 2;
}

} // namespace qo
