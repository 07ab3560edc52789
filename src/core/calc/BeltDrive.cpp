#include "calc/BeltDrive.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "calc/BeltDuty.h"
#include "calc/BeltMotors.h"
#include "calc/DutyPoint.h"
#include "calc/FanChart.h"
#include "calc/FanSelection.h"
#include "calc/RunCalculate.h"
#include "calc/ShaftPower.h"
#include "calc/SoundPower.h"
#include "calc/WalkDrops.h"
#include "model/AirHelpers.h"
#include "model/Settings.h"
#include "numbers/Numbers.h"
#include "texts/CatalogueFaultText.h"
#include "texts/LangText.h"
#include "unit/DataCh.h"
#include "unit/ElementComposition.h"

namespace qo {

namespace {

using fan_duty::FanPressure, fan_duty::MotorReserveCheck, fan_duty::NetworkFactor, fan_duty::SystemPressure,
      fan_duty::WithinCurve;

// A belt-driven motor keeps a 10 % reserve over the fan's shaft power.
constexpr float kBeltMotorReserve = 1.1f;
// The belt transmission's efficiency, by which the motor power needed
// exceeds the fan's shaft power.
constexpr float kBeltEfficiency = 0.89f;

const LangText kNoSpeed{"Нет вариантов! Попробуйте увеличить типоразмер установки (размер рабочего колеса вентилятора).",
                        "There is no solution! Try to increase size of unit (the size wheel of the fan)."};

void FailedEnd(Model& m)
{
    m.view.main.ProgressBar1.Value = m.view.main.ProgressBar1.Max;
    // The run found nothing: its own results go, the unit is as the user left it.
    DataCh(m, Invalidation::Recalculation);
}

// The lowest speed from 500 rpm that meets the system curve, with its pressure.
std::optional<std::pair<float, float>> BeltSpeed(Model& m, WalkDrops& drops, float K)
{
    CircuitData& c = m.circuits;
    const int s = c.CurSide;
    for (std::int32_t n = 500; n <= c.FanNmax[s]; ++n) {
        const float k = static_cast<float>(c.FanNmax[s]) / static_cast<float>(n);
        for (std::int32_t q = CLng(c.AirFlowIn[s]); WithinCurve(m, s, q); q += 30) {
            const float L = q / k;
            // Below the required flow no point counts, whatever the pressures.
            if (L < c.AirFlowIn[s]) continue;
            drops.WorkAt(L);
            const float P = static_cast<float>(FanPressure(m, s, q) / k / k);
            if (SystemPressure(m, s, K) <= P) {
                m.view.main.ProgressBar1.Value = n - 500;
                return std::pair{static_cast<float>(n), P};
            }
        }
        m.view.main.ProgressBar1.Value = n - 500;
    }
    return std::nullopt;
}

// The band of working flows the settings allow around the required flow.
struct FlowBand {
    float lo = 0, hi = 0;
    bool Holds(float flow) const { return lo <= flow && flow <= hi; }
};

FlowBand BandOf(const Model& m, int s)
{
    const Settings settings(m.view.settings);
    const float asked = m.circuits.AirFlowIn[s];
    return {(1 - settings.FlowDeviationBelowDuctLines().value / 100) * asked,
            (1 + settings.FlowDeviationAboveDuctLines().value / 100) * asked};
}

// The motor's data, the fan speed the ratio gives and the belt into the
// circuit's results.
void PutTransmission(Model& m, const BeltTransmission& t)
{
    CircuitData& c = m.circuits;
    const int s = c.CurSide;
    LoadMotorRow(m, t.motorKey);
    c.FanN[s] = static_cast<float>(c.MotRec[s] / t.ratio);
    c.BeltType[s] = t.beltA ? "2A" : "3B";
    c.BeltRatio[s] = t.ratio;
}

// A drive the search found: its motor and transmission, and the duty where
// the wheel at the speed they give meets the system.
struct FoundDrive {
    BeltTransmission t;
    BeltDutyPoint duty;
    // The rules' motor keeps less than its reserve even after its second search.
    bool reserveShort = false;
};

// The motor's power over the shaft power of the wheel at `duty`.
float MotorReserve(const Model& m, float motorPower, const BeltDutyPoint& duty)
{
    return motorPower / ShaftPowerTotal(m, duty.flow, duty.pressure);
}

// The rules' drive for the speed n and the motor power N: the motor search,
// the ratio of its belt type closest to the wanted one, the duty at the
// speed it gives, and one more search for a stronger motor when the reserve
// falls short. Else the refusal's message.
std::variant<FoundDrive, std::string> RulesDrive(Model& m, WalkDrops& drops, float n, float N, float K)
{
    CircuitData& c = m.circuits;
    const int s = c.CurSide;
    float above = 0;
    for (int search = 1;; ++search) {
        const auto motor = SearchBeltMotor(m, n, N, above);
        const bool beltA = motor && BeltTypeA(motor->power);
        // No ratio in "Rates" leaves the motor without a transmission: it fails as no motor does.
        const auto ratio = motor ? ClosestBeltRatio(m, beltA, c.MotRec[s] / n) : std::nullopt;
        if (!ratio) return "Не могу подобрать двигатель (" + Format(N, 1) + "кВт) при n2=" + Format(n, 2);
        const BeltTransmission t{motor->key, *ratio, beltA};
        PutTransmission(m, t);
        if (c.FanN[s] > c.FanNmax[s]) return std::string("Превышение допустимой частоты вращения рабочего колеса");
        const auto duty = BeltDutyAtSpeed(m, drops, K);
        if (!duty)
            return "Нет вариантов. Попробуйте изменить критерии подбора! Давление развиваемое вентилятором равно " +
                   Format(c.FanRes3[s], 0) + " Па";
        const bool reserveShort = MotorReserve(m, c.MotN[s], *duty) < kBeltMotorReserve;
        if (!reserveShort || search == 2) return FoundDrive{t, *duty, reserveShort};
        above = c.MotN[s];
    }
}

// The drives the motor table and "Rates" offer besides the rules' one: the
// first whose duty lies within the band, and the first with a duty at all,
// unless a drive before it turns the wheel where its duty lies past the
// catalogued curve: that one delivers more than the curve shows, and a
// slower drive's shortfall would tell the user what the wheel need not lack.
struct OtherDrives {
    std::optional<FoundDrive> inBand, outside;
};

// The transmissions the tables offer, in the rules' order of preference:
// motors within the motor search's power bound `most` before stronger ones;
// of the fan speeds the one nearest the speed n the system needs first, and
// at it the least motor (the earliest of equals) keeping its reserve over
// the shaft power of the duty there.
OtherDrives OfferedDrives(Model& m, WalkDrops& drops, float n, float most, float K, const FlowBand& band)
{
    CircuitData& c = m.circuits;
    const int s = c.CurSide;
    std::vector<OfferedTransmission> offered = OfferedTransmissions(m);
    std::stable_sort(offered.begin(), offered.end(), [n, most](const OfferedTransmission& a, const OfferedTransmission& b) {
        if ((a.power > most) != (b.power > most)) return b.power > most;
        const float da = std::fabs(a.speed - n), db = std::fabs(b.speed - n);
        if (da != db) return da < db;
        return a.speed != b.speed ? a.speed < b.speed : a.power < b.power;
    });
    OtherDrives found;
    bool pastTheCurveBefore = false;
    for (std::size_t first = 0; first < offered.size();) {
        std::size_t end = first;
        while (end < offered.size() && offered[end].speed == offered[first].speed) ++end;
        c.FanN[s] = offered[first].speed;
        const auto duty = BeltDutyAtSpeed(m, drops, K);
        if (!duty && !found.outside && !pastTheCurveBefore) pastTheCurveBefore = BeltDutyPastTheCurve(m, drops, K);
        for (std::size_t i = first; duty && i < end; ++i) {
            if (MotorReserve(m, offered[i].power, *duty) < kBeltMotorReserve) continue;
            const FoundDrive drive{offered[i].t, *duty};
            if (band.Holds(drive.duty.flow)) {
                found.inBand = drive;
                return found;
            }
            if (!found.outside && !pastTheCurveBefore) found.outside = drive;
            break;
        }
        first = end;
    }
    return found;
}

// The drive of the circuit, where a speed within the wheel's limit meets
// the system at the required flow: the rules' one where its duty lies
// within the band, else the first other one within it; outside the band
// the rules' one, else the first other one with a duty. None where no
// speed meets the system (the duty lies above the wheel's curve at its
// largest speed: a larger wheel or size is wanted) or no transmission has a
// duty, `refusal` then saying why.
std::optional<FoundDrive> ChooseDrive(Model& m, WalkDrops& drops, float K, const FlowBand& band, std::string& refusal)
{
    CircuitData& c = m.circuits;
    const auto speed = BeltSpeed(m, drops, K);
    if (!speed) return std::nullopt;
    const float n = speed->first;
    const float N = ShaftPower(m, c.AirFlow[c.CurSide], speed->second) / kBeltEfficiency;
    std::optional<FoundDrive> rules;
    auto drive = RulesDrive(m, drops, n, N, K);
    if (auto* found = std::get_if<FoundDrive>(&drive)) rules = *found;
    else refusal = std::get<std::string>(drive);
    if (rules && band.Holds(rules->duty.flow)) return rules;
    const OtherDrives others = OfferedDrives(m, drops, n, MotorPowerBound(N), K, band);
    if (others.inBand) return others.inBand;
    if (rules) return rules;
    return others.outside;
}

// The drive and its duty into the circuit's results, the fan page and the
// result boxes: whether its flow lies within the band, the flow, face
// velocities, pressure and shaft power shown.
void ShowDrive(Model& m, const FoundDrive& drive, const FlowBand& band)
{
    CircuitData& c = m.circuits;
    const int s = c.CurSide;
    PutTransmission(m, drive.t);
    c.AirFlow[s] = drive.duty.flow;
    c.FanRes3[s] = drive.duty.pressure;
    PropWindowState& p = m.view.props;
    p.Label68.Text = Format(drive.t.ratio, 3);
    p.Label60.Text = Format(c.FanN[s], 0);
    MainWindowState& w = m.view.main;
    c.FanB24[s] = band.Holds(c.AirFlow[s]) ? 2 : 1;
    w.Text3[s].Text = SingleText(c.AirFlow[s]);
    const float shown = static_cast<float>(Val(w.Text3[s].Text));
    const float F = Fmin(m, m.unit.SizeNo);
    w.Text1[s].Text = Format(F == 0 ? 0.0f : VelLF(shown, F), 1);
    w.Text6[s].Text = Format(m.sections.AreaFan == 0 ? 0.0f : VelLF(shown, m.sections.AreaFan), 1);
    p.Label39.Text = Format(c.FanRes3[s], 0);
    w.Text2[s].Text = Format(c.FanRes3[s], 0);
    c.FanRes4[s] = ShaftPowerTotal(m, c.AirFlow[s], c.FanRes3[s]);
    w.Text7[s].Text = Format(c.FanRes4[s], 1);
    p.Label53.Text = c.BeltType[s];
}

const LangText kFlowOutsideBandStatus{"Расчёт выполнен: производительность вне допустимого отклонения!",
                                      "Calculated: the air flow is outside the allowed deviation!"};

} // namespace

void FanSelBelt(Model& m, Prompt& prompt)
{
    CircuitData& c = m.circuits;
    const int s = c.CurSide;
    MainWindowState& w = m.view.main;
    m.run.InCalc = 1;
    c.FanMark[s] = m.view.props.Combo1.SelectedText();
    // The wheel shown is the wheel calculated: its curves and limits for this
    // circuit, whichever wheel, size or circuit they were loaded for before.
    if (!FanChart(m)) {
        Warn(prompt, DamagedTableText(m.unit.LangEng, "Qo.db", "Fans"));
        return FailedEnd(m);
    }
    const float K = NetworkFactor(m, s);
    const FlowBand band = BandOf(m, s);
    w.ProgressBar1.Min = 0;
    w.ProgressBar1.Max = c.FanNmax[s] - 500;
    std::string refusal = kNoSpeed.In(m.unit.LangEng);
    std::optional<FoundDrive> drive;
    {
        // Every flow the search tries meets each cooler at the rows it takes
        // there; its end gives the coolers their rows' drops again.
        WalkDrops drops(m);
        drive = ChooseDrive(m, drops, K, band, refusal);
    }
    if (!drive) {
        Warn(prompt, refusal);
        return FailedEnd(m);
    }
    ShowDrive(m, *drive, band);
    if (drive->reserveShort) MotorReserveCheck(m, prompt, kBeltMotorReserve);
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

void TellBeltFlowsOutsideBand(Model& m, Prompt& prompt)
{
    const CircuitData& c = m.circuits;
    bool told = false;
    for (int s = 0; s <= m.sections.TwoTier && s < 2; ++s) {
        if (c.FanDes[s] != 4 || c.FanB24[s] != 1) continue;
        const Settings settings(m.view.settings);
        const std::string band = "-" + SingleText(settings.FlowDeviationBelowDuctLines().value) + "%, +" +
                                 SingleText(settings.FlowDeviationAboveDuctLines().value) + "%";
        const float off = (c.AirFlow[s] / c.AirFlowIn[s] - 1) * 100;
        const std::string flow = Format(c.AirFlow[s], 0), asked = Format(c.AirFlowIn[s], 0), by = Format(off, 1);
        Warn(prompt, m.unit.LangEng == 1
                         ? "The belt-driven fan delivers " + flow + " m3/h, " + by + "% from the required " + asked +
                               " m3/h: beyond the allowed deviation (" + band + ")!"
                         : "Производительность вентилятора с ременным приводом " + flow + " м3/ч отличается от заданной " +
                               asked + " м3/ч на " + by + "% - больше допустимого отклонения (" + band + ")!");
        told = true;
    }
    if (!told) return;
    m.view.main.Label4 = kFlowOutsideBandStatus.In(m.unit.LangEng);
    m.view.main.Label4Color = QbColor::Brown;
}

} // namespace qo
