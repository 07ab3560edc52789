/*
 * Chooses and lists motor and belt-ratio pairs for the belt-driven wheel of circuit CurSide,
 * reading the motor table and the "Rates" table. SearchBeltMotor and OfferedTransmissions narrow
 * the motors the same way: by the unit size range, by the wheel's largest power and by the one
 * designation that a size and wheel exclude. Only SearchBeltMotor writes to the model, putting the
 * accepted speed into MotRec.
 */
#include "calc/BeltMotors.h"

#include <cmath>
#include <string>
#include <utility>

#include "numbers/Numbers.h"
#include "platform/CatalogueColumns.h"
#include "platform/CatalogueScan.h"

namespace qo {

namespace {

// Largest motor power, kW, by the wheel's first two characters.
float LargestMotor(const std::string& wheel)
{
    // Example: wheel "630Z" parses "63" and gets 15 kW. A code that does not parse, or is not in
    // the table, gives 0, which rejects every motor of positive power.
    const auto code = ParseNumber(wheel.substr(0, 2));
    if (!code) return 0;
    const std::pair<int, float> table[] = {{45, 7.5f}, {50, 11}, {63, 15}, {71, 18.5f}, {80, 22}, {90, 30}};
    for (const auto& [c, kw] : table)
        if (*code == c) return kw;
    return 0;
}

// The motor that a unit size and wheel never take.
std::string ExcludedMotor(int size, const std::string& wheel)
{
    if ((size == 8 || size == 12) && wheel == "630Z") return "АИР160S4";
    if ((size == 12 || size == 20) && wheel == "710Z") return "АИР132M6";
    return {};
}

// A motor the unit size offers, other than the one the size and wheel exclude.
bool OfferedForTheSize(const Recordset& motor, int size, const std::string& excluded)
{
    // Both size bounds are inclusive.
    return FieldNumber(motor, motor_column::kLeastSize) <= size && size <= FieldNumber(motor, motor_column::kLargestSize)
        && FieldText(motor, motor_column::kDesignation) != excluded;
}

// A motor of 7.5 kW or more turns the fan at most 1.4 times as fast as itself.
bool WithinTheSpeedUp(float power, float fanSpeed, int motorSpeed) { return power < 7.5f || fanSpeed / motorSpeed <= 1.4; }

} // namespace

// Example: N = 4 kW gives 8 kW, while N = 1.5 kW gives the 2.2 kW floor.
float MotorPowerBound(float N) { return N >= 2.2f ? 2 * N : 2.2f; }

std::optional<BeltMotorChoice> SearchBeltMotor(Model& m, float n, float N, float above)
{
    CircuitData& c = m.circuits;
    const int s = c.CurSide;
    const float largest = LargestMotor(c.FanMark[s]);
    const std::string excluded = ExcludedMotor(m.unit.SizeNo, c.FanMark[s]);
    // D is the deviation of the last candidate and B is the power ceiling; both start loose, and
    // each candidate tightens them.
    float D = 3000;
    float B = MotorPowerBound(N);
    std::optional<BeltMotorChoice> chosen;
    ScanAll(m.catalogue.RsMotor.get(), motor_column::kRowCounter, [&](const Recordset& motor) {
        if (!OfferedForTheSize(motor, m.unit.SizeNo, excluded)) return;
        const double speed = FieldNumber(motor, motor_column::kSpeed);
        const float power = static_cast<float>(FieldNumber(motor, motor_column::kPower));
        ScanAll(m.catalogue.RsRates.get(), rate_column::kRowCounter, [&](const Recordset& rate) {
            const float d = static_cast<float>(std::fabs(speed / FieldNumber(rate, rate_column::kRatio2A) - n));
            // Each later candidate may deviate at most 61 rpm more than the previous one and must
            // be no more powerful. Example: after a 5.5 kW candidate 20 rpm off, the next needs d
            // <= 81 and power <= 5.5.
            if (!(d <= D + 61 && power >= N && power <= largest && power <= B && power > above)) return;
            // The speed-up test compares the required fan speed n with the motor speed. An
            // accepted pair overwrites MotRec and the choice, so the last accepted pair is
            // returned.
            if (WithinTheSpeedUp(power, n, CInt(speed))) {
                c.MotRec[s] = CInt(speed);
                chosen = BeltMotorChoice{FieldNumber(motor, motor_column::kNumber), power};
            }
            // A candidate the speed-up test turns down still tightens D and B.
            D = d;
            B = power;
        });
    });
    return chosen;
}

bool BeltTypeA(float motorPower) { return motorPower < 15; }

std::optional<double> ClosestBeltRatio(const Model& m, bool beltA, double k)
{
    double best = 100;
    std::optional<double> ratio;
    ScanAll(m.catalogue.RsRates.get(), rate_column::kRowCounter, [&](const Recordset& r) {
        const double F = FieldNumber(r, beltA ? rate_column::kRatio2A : rate_column::kRatio3B);
        if (std::fabs(F - k) < best) {
            best = std::fabs(F - k);
            ratio = F;
        }
    });
    return ratio;
}

std::vector<OfferedTransmission> OfferedTransmissions(const Model& m)
{
    const CircuitData& c = m.circuits;
    const int s = c.CurSide;
    const float largest = LargestMotor(c.FanMark[s]);
    const std::string excluded = ExcludedMotor(m.unit.SizeNo, c.FanMark[s]);
    std::vector<OfferedTransmission> offered;
    ScanAll(m.catalogue.RsMotor.get(), motor_column::kRowCounter, [&](const Recordset& motor) {
        if (!OfferedForTheSize(motor, m.unit.SizeNo, excluded)) return;
        const float power = static_cast<float>(FieldNumber(motor, motor_column::kPower));
        if (power > largest) return;
        const int speed = CInt(FieldNumber(motor, motor_column::kSpeed));
        const bool beltA = BeltTypeA(power);
        const double key = FieldNumber(motor, motor_column::kNumber);
        ScanAll(m.catalogue.RsRates.get(), rate_column::kRowCounter, [&](const Recordset& rate) {
            const double ratio = FieldNumber(rate, beltA ? rate_column::kRatio2A : rate_column::kRatio3B);
            // The check also skips a zero, negative or NaN ratio before it is divided by.
            if (!(ratio > 0)) return;
            // Example: a 1450 rpm motor with ratio 1.25 gives a 1160 rpm fan; at 11 kW, 1160/1450
            // = 0.8 is within the 1.4 speed-up.
            const float fan = static_cast<float>(speed / ratio);
            if (fan > c.FanNmax[s] || !WithinTheSpeedUp(power, fan, speed)) return;
            offered.push_back({{key, ratio, beltA}, fan, power});
        });
    });
    return offered;
}

} // namespace qo
