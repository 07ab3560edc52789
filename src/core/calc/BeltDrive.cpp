#include "calc/BeltDrive.h"

#include <cmath>
#include <optional>
#include <string>

#include "calc/DutyPoint.h"
#include "calc/FanSelection.h"
#include "calc/RunCalculate.h"
#include "calc/SectionDrops.h"
#include "calc/SoundPower.h"
#include "model/AirHelpers.h"
#include "model/FanCurve.h"
#include "model/Settings.h"
#include "numbers/Numbers.h"
#include "platform/CatalogueColumns.h"
#include "platform/CatalogueScan.h"
#include "texts/LangText.h"
#include "unit/DataCh.h"
#include "unit/ElementComposition.h"

namespace qo {

namespace {

using fan_duty::FanPressure, fan_duty::MotorReserveCheck, fan_duty::NetworkFactor, fan_duty::SystemPressure,
      fan_duty::WithinCurve;

// A belt-driven motor keeps a 10 % reserve over the fan's shaft power.
constexpr float kBeltMotorReserve = 1.1f;

const LangText kNoSpeed{"Нет вариантов! Попробуйте увеличить типоразмер установки (размер рабочего колеса вентилятора).",
                        "There is no solution! Try to increase size of unit (the size wheel of the fan)."};

// Largest motor power, kW, by the wheel's first two characters.
float LargestMotor(const std::string& wheel)
{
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

struct MotorChoice {
    double key = 0;
    float bound = 0; // the power bound as the search left it, kW
};

// The motor search: the last accepted candidate for fan speed n and power N.
std::optional<MotorChoice> SearchMotor(Model& m, float n, float N, float above)
{
    CircuitData& c = m.circuits;
    const int s = c.CurSide;
    const float largest = LargestMotor(c.FanMark[s]);
    const std::string excluded = ExcludedMotor(m.unit.SizeNo, c.FanMark[s]);
    float D = 3000;
    float B = N >= 2.2f ? 2 * N : 2.2f;
    std::optional<MotorChoice> chosen;
    ScanAll(m.catalogue.RsMotor.get(), RowCounter::Bits8, [&](const Recordset& motor) {
        const int size = m.unit.SizeNo;
        if (!(FieldNumber(motor, motor_column::kLeastSize) <= size && size <= FieldNumber(motor, motor_column::kLargestSize))) return;
        if (FieldText(motor, motor_column::kDesignation) == excluded) return;
        const double speed = FieldNumber(motor, motor_column::kSpeed);
        const float power = static_cast<float>(FieldNumber(motor, motor_column::kPower));
        ScanAll(m.catalogue.RsRates.get(), RowCounter::Bits16, [&](const Recordset& rate) {
            const float d = static_cast<float>(std::fabs(speed / FieldNumber(rate, rate_column::kRatio2A) - n));
            if (!(d <= D + 61 && power >= N && power <= largest && power <= B && power > above)) return;
            if (power < 7.5f || n / CInt(speed) <= 1.4) {
                c.MotRec[s] = CInt(speed);
                chosen = MotorChoice{FieldNumber(motor, motor_column::kNumber), 0};
            }
            D = d;
            B = power;
        });
    });
    if (chosen) chosen->bound = B;
    return chosen;
}

// The ratio of "Rates" closest to k (belt type "2A" or "3B"); the earliest of equals.
std::optional<double> ClosestRatio(Model& m, bool beltA, double k)
{
    double best = 100;
    std::optional<double> ratio;
    ScanAll(m.catalogue.RsRates.get(), RowCounter::Bits8, [&](const Recordset& r) {
        const double F = FieldNumber(r, beltA ? rate_column::kRatio2A : rate_column::kRatio3B);
        if (std::fabs(F - k) < best) {
            best = std::fabs(F - k);
            ratio = F;
        }
    });
    return ratio;
}

void FailedEnd(Model& m)
{
    m.view.main.ProgressBar1.Value = m.view.main.ProgressBar1.Max;
    // The run found nothing: its own results go, the unit is as the user left it.
    DataCh(m, Invalidation::Recalculation);
}

// The lowest speed from 500 rpm that meets the system curve, with its pressure.
std::optional<std::pair<float, float>> BeltSpeed(Model& m, float K)
{
    CircuitData& c = m.circuits;
    const int s = c.CurSide;
    for (std::int32_t n = 500; n <= c.FanNmax[s]; ++n) {
        const float k = static_cast<float>(c.FanNmax[s]) / static_cast<float>(n);
        for (std::int32_t q = CLng(c.AirFlowIn[s]); WithinCurve(m, s, q); q += 30) {
            c.AirFlow[s] = q / k;
            // Below the required flow no point counts, whatever the pressures.
            if (c.AirFlow[s] < c.AirFlowIn[s]) continue;
            const float P = static_cast<float>(FanPressure(m, s, q) / k / k);
            dPQO(m, static_cast<std::uint8_t>(s));
            if (SystemPressure(m, s, K) <= P && c.AirFlow[s] >= c.AirFlowIn[s]) {
                m.view.main.ProgressBar1.Value = n - 500;
                return std::pair{static_cast<float>(n), P};
            }
        }
        m.view.main.ProgressBar1.Value = n - 500;
    }
    return std::nullopt;
}

// The duty point on the fan's curve at the fan speed: true when found within
// 2200 Pa.
bool DutyAtSpeed(Model& m, float K)
{
    CircuitData& c = m.circuits;
    const int s = c.CurSide;
    const float k = static_cast<float>(c.FanNmax[s]) / c.FanN[s];
    bool found = false;
    // Up to the curve's largest flow: beyond it the fan has no duty point.
    for (std::int32_t q = CLng(c.AirFlowIn[s]); WithinCurve(m, s, q); ++q) {
        c.AirFlow[s] = q / k;
        c.FanRes3[s] = static_cast<float>(FanPressure(m, s, q) / k / k);
        dPQO(m, static_cast<std::uint8_t>(s));
        if (SystemPressure(m, s, K) >= c.FanRes3[s]) {
            found = true;
            break;
        }
    }
    return found && c.FanRes3[s] <= 2200;
}

} // namespace

void FanSelBelt(Model& m, Prompt& prompt)
{
    CircuitData& c = m.circuits;
    const int s = c.CurSide;
    MainWindowState& w = m.view.main;
    PropWindowState& p = m.view.props;
    m.run.InCalc = 1;
    const float K = NetworkFactor(m, s);
    w.ProgressBar1.Min = 0;
    w.ProgressBar1.Max = c.FanNmax[s] - 500;
    c.FanMark[s] = m.view.props.Combo1.SelectedText();
    const auto speed = BeltSpeed(m, K);
    if (!speed) {
        Warn(prompt, kNoSpeed.In(m.unit.LangEng));
        return FailedEnd(m);
    }
    const auto [n, P] = *speed;
    const float N = c.AirFlow[s] / 3600000 * P / KPD(m.circuits, m.circuits.CurSide, P, c.AirFlow[s]) / 0.89f;
    float above = 0;
    for (int search = 1;; ++search) {
        const auto motor = SearchMotor(m, n, N, above);
        // No ratio in "Rates" leaves the motor without a transmission: it fails as no motor does.
        const auto ratio = motor ? ClosestRatio(m, motor->bound < 15, c.MotRec[s] / n) : std::nullopt;
        if (!ratio) {
            Warn(prompt, "Не могу подобрать двигатель (" + Format(N, 1) + "кВт) при n2=" + Format(n, 2));
            return FailedEnd(m);
        }
        LoadMotorRow(m, motor->key);
        c.FanN[s] = static_cast<float>(c.MotRec[s] / *ratio);
        c.BeltType[s] = motor->bound < 15 ? "2A" : "3B";
        c.BeltRatio[s] = *ratio;
        p.Label68.Text = Format(*ratio, 3);
        p.Label60.Text = Format(c.FanN[s], 0);
        if (c.FanN[s] > c.FanNmax[s]) {
            Warn(prompt, "Превышение допустимой частоты вращения рабочего колеса");
            return FailedEnd(m);
        }
        if (!DutyAtSpeed(m, K)) {
            Warn(prompt, "Нет вариантов. Попробуйте изменить критерии подбора! Давление развиваемое вентилятором равно " +
                             Format(c.FanRes3[s], 0) + " Па");
            return FailedEnd(m);
        }
        const Settings settings(m.view.settings);
        const float lo = (1 - settings.FlowDeviationBelowDuctLines().value / 100) * c.AirFlowIn[s];
        const float hi = (1 + settings.FlowDeviationAboveDuctLines().value / 100) * c.AirFlowIn[s];
        c.FanB24[s] = lo <= c.AirFlow[s] && c.AirFlow[s] <= hi ? 2 : 1;
        w.Text3[s].Text = SingleText(c.AirFlow[s]);
        const float shown = static_cast<float>(Val(w.Text3[s].Text));
        const float F = Fmin(m, m.unit.SizeNo);
        w.Text1[s].Text = Format(F == 0 ? 0.0f : VelLF(shown, F), 1);
        w.Text6[s].Text = Format(m.sections.AreaFan == 0 ? 0.0f : VelLF(shown, m.sections.AreaFan), 1);
        p.Label39.Text = Format(c.FanRes3[s], 0);
        w.Text2[s].Text = Format(c.FanRes3[s], 0);
        const float total = Pdin(c.AirFlow[s], m.unit.FanOutArea) + c.FanRes3[s];
        c.FanRes4[s] = total * c.AirFlow[s] / 3600000 / KPD(m.circuits, m.circuits.CurSide, total, c.AirFlow[s]);
        w.Text7[s].Text = Format(c.FanRes4[s], 1);
        if (c.MotN[s] / c.FanRes4[s] >= kBeltMotorReserve) break;
        if (search == 2) {
            MotorReserveCheck(m, prompt, kBeltMotorReserve);
            break;
        }
        above = c.MotN[s];
    }
    p.Label53.Text = c.BeltType[s];
    ResGridFill(m);
    w.ProgressBar1.Value = w.ProgressBar1.Max;
    RunCalculate(m, prompt);
    const bool elementsOk = m.run.ElmCalcRun == 1;
    w.Label4Color = elementsOk ? QbColor::LightGreen : QbColor::LightRed;
    w.Label4 = elementsOk ? "Расчёт выполнен успешно!" : "Проблемы при расчёте теплообменника!";
    if (elementsOk) c.FanDes[s] = 4;
    // A belt drive found for the circuit marks the results valid, as the
    // other methods' success report does; with a failed element they stay
    // shown with the problem at the failed element, as after the report of one.
    m.run.Set(elementsOk ? Verdict::Valid : Verdict::ElementProblem, m.run.ElmFailPos);
    AcousticLw(m, c.FanMark[s], c.FanN[s]);
}

} // namespace qo
