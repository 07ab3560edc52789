/*
 * Builds the fan chart and result fields of a compact unit's side on display. FanDrawJXO maps a
 * variant-table row to a catalogue row, and CompactChart runs its steps in order: Prepare, March,
 * Throttled, ResultFields and Texts. It then hands the finished chart model to the properties
 * window. Every loss calculation first writes the side's AirFlow, so the order of these steps
 * decides which flow the model keeps. The march itself and the duty rule live in CompactMarch.
 */
#include "charts/CompactChart.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "charts/ChartScale.h"
#include "charts/CompactMarch.h"
#include "charts/SizeByFan.h"
#include "model/SystemAirDensity.h"
#include "numbers/Numbers.h"
#include "numbers/Polynomial.h"
#include "platform/CatalogueBounds.h"
#include "program/MsgWork.h"
#include "texts/LangText.h"
#include "unit/ElementPressureDrops.h"

namespace qo {
namespace {

constexpr LangText kFlowUnit{" м3/ч", " m3/h"};
constexpr LangText kPa{" Па", " Pa"};
constexpr LangText kFree{"Pcв= ", "Pfree= "};
constexpr LangText kKw{" кВт", " kW"};
constexpr LangText kMech{"Nмех.ном= ", "Nmech= "};
constexpr LangText kElectric{"Nэл.потр= ", "Nel.= "};
constexpr LangText kRpm{" об/мин.", " rpm"};
constexpr LangText kMax{" макс.", " max."};
constexpr LangText kNom{" ном.", " nom."};
constexpr LangText kFrq{" част.", " frq."};
constexpr LangText kHz{"Гц ", "Hz "};
constexpr LangText kRegulator{"Необходимо использование внешнего частотного регулирования!", "Frq regulator is necessary!"};

// Text9 and Text12 are read back through this after being written in the same run, so their
// rounded text is the value used.
float BoxNumber(const std::string& text) { return static_cast<float>(Val(text)); }

class CompactChart {
public:
    // cat_ refers to m.series, so VariantSize, DutyL and DutyP are written straight into the
    // model. march_ gets the row's running speed from CatInt3, where 0 means the motor speed.
    CompactChart(Model& m, int row) : m_(m), cat_(m.series), side_(m.circuits.CurSide), R_(row), march_(m, row, m.series.CatInt3[m.circuits.CurSide][static_cast<std::size_t>(row)]) {}

    void Run()
    {
        Prepare();
        // A march single precision cannot step through has no duty point:
        // the side has no valid result, rather than a chart of zeros.
        if (!(march_.Last() < kLongestMarch)) {
            MsgWork(m_, 0);
            return;
        }
        // A speed-regulated fan whose curve never meets the system has no
        // duty point: the side has no valid result. A fan at the motor speed
        // runs at the duty the march left, its throttling shown whether
        // within the allowed or not.
        const bool settled = March();
        // A fixed-speed fan goes on even when unsettled and shows the last step's duty and
        // throttling.
        if (nReg_ != 0 && !settled) {
            MsgWork(m_, 0);
            return;
        }
        Throttled();
        ResultFields();
        Texts();
        auto& main = m_.view.main;
        for (int s = 0; s < 2; ++s) {
            main.Text1[static_cast<std::size_t>(s)].Text.clear();
            main.Text6[static_cast<std::size_t>(s)].BackColor = QbColor::White;
        }
        // chart_ is moved out, so each CompactChart runs once; FanDrawJXO builds a temporary for
        // each call.
        m_.view.props.CompactChart[side_] = std::move(chart_);
        ++m_.view.props.Picture1Redraws;
    }

private:
    // Columns used: 0 flow maximum, 1 pressure maximum, 2 reference speed, 3 mechanical power cap,
    // 4 nominal current, 6 motor speed.
    float Data(int column) const { return cat_.CatData[static_cast<std::size_t>(R_)][static_cast<std::size_t>(column)]; }
    float& Flow() { return m_.circuits.AirFlow[side_]; }

    void Prepare()
    {
        ResetDuty();
        m_.view.props.Picture1BackColor = QbColor::White;
        cat_.VariantSize = UstSizeByFan(m_, R_);
        nReg_ = cat_.CatInt3[side_][static_cast<std::size_t>(R_)];
        const float nMotor = Data(6);
        // With Data(2) = 3000, motor 2800 and nReg 2400: q_ = 1.25 and qn_ ≈ 1.07, the ratios that
        // scale reference-speed flow down to each speed.
        const float n = nReg_ != 0 ? static_cast<float>(nReg_) : nMotor;
        m_.circuits.FanN[side_] = n;
        q_ = Data(2) / n;
        qn_ = Data(2) / nMotor;
        Lmax_ = Data(0);
        chart_.shown = true;
        chart_.Lmax = Lmax_;
        chart_.Pmax = Data(1);
        chart_.fontSize = m_.view.props.Picture1FontSize;
        rho_ = SystemAirDensity();
        const float v = rho_ * m_.circuits.AirFlowIn[side_];
        // Fits FreeP = k·(rho·L)² at the entered flow. For example, FreeP 200, rho 1.2 and L 1000
        // give k ≈ 1.39e-4.
        k_ = m_.circuits.FreeP[side_] / (v * v);
        const std::size_t fanPos = m_.sections.FanPos[side_];
        // fanCode_ stays 0 when FanPos lies outside SecType, which picks the power branch in
        // Texts.
        fanCode_ = fanPos < m_.sections.SecType.size() ? m_.sections.SecType[fanPos] : 0;
    }

    float Loss()
    {
        dPElementsJXO(m_, -1);
        return m_.circuits.DPint[side_];
    }

    // The side's duty point and throttling, all of a run's: none until the
    // march settles them.
    void ResetDuty()
    {
        cat_.DutyL = cat_.DutyP = 0;
        m_.circuits.ThrP[side_] = 0;
    }

    // Draws the curves and settles the duty point (CompactMarch). Returns
    // whether it was settled: for a speed-regulated fan, whether its curve
    // meets the system; for a fan at the motor speed, whether a step's
    // throttling is within the allowed (when none is, the duty point and
    // throttling are the last step's).
    bool March()
    {
        ChartCurve running{QbColor::LightCyan, 1, {}};
        ChartCurve reference{QbColor::LightRed, 3, {}};
        ChartCurve motor{QbColor::LightBlue, 2, {}};
        ChartDots system{QbColor::LightGreen, {}};
        bool runningEnded = false, referenceEnded = false;
        float previousMotor = chart_.Pmax; // the first segment reaches back to the top of the plot
        // The march steps 1 m3/h at a time, counted in whole steps, up to
        // the last flow at the reference speed (below kLongestMarch).
        const int steps = march_.LastStep();
        march_.TakeTheEnteredFlow();
        for (int step = 0; step <= steps; ++step) {
            const auto x = static_cast<float>(step);
            const CompactMarch::Point point = march_.At(x);
            const float L = point.L, P = point.P, Pf = point.Pf;
            if (!runningEnded) {
                // Each point adds a flat 1 m3/h dash, so the curve is drawn as short dashes. The
                // first negative Pf is still drawn, and then the curve stops.
                running.segments.push_back({L, Pf, L - 1, Pf});
                if (Pf < 0) runningEnded = true;
            }
            if (!referenceEnded) {
                // The reference-speed curve is plotted against the step x itself, in 3 m3/h
                // dashes, until its pressure drops below 10 Pa.
                reference.segments.push_back({x, P, x - 3, P});
                if (P < 10) referenceEnded = true;
            }
            if (!referenceEnded) {
                const float pm = P / (qn_ * qn_);
                // The fan laws scale the reference point to the motor speed: the flow is divided
                // by qn_ and the pressure by qn_². Each segment joins the previous point, so this
                // curve is continuous.
                motor.segments.push_back({x / qn_, pm, x / qn_ - 3, previousMotor});
                previousMotor = pm;
            }
            // Every step is taken even after the duty point settles, so the curves and system dots
            // cover the whole range.
            march_.Take(point);
            system.dots.push_back({L, point.demand});
        }
        chart_.curves = {std::move(running), std::move(reference), std::move(motor)};
        chart_.dots.push_back(std::move(system));
        const CompactDuty& duty = march_.Duty();
        cat_.DutyL = duty.flow;
        cat_.DutyP = duty.pressure;
        m_.circuits.ThrP[side_] = duty.throttling;
        return duty.settled;
    }

    void Throttled()
    {
        // Only with positive throttling is the system curve refitted through the duty point. k_ is
        // chosen so that k·(rho·DutyL)² plus the loss at DutyL equals DutyP. A zero DutyL keeps
        // the earlier k_.
        if (m_.circuits.ThrP[side_] <= 0) return;
        Flow() = cat_.DutyL;
        const float atDuty = Loss();
        if (cat_.DutyL != 0) {
            const float v = rho_ * cat_.DutyL;
            k_ = (cat_.DutyP - atDuty) / (v * v);
        }
        ChartDots throttled{QbColor::LightRed, {}};
        const float step = Lmax_ / 100;
        // The step > 0 guard stops an endless loop when Lmax_ is 0.
        for (float x = 0; x <= Lmax_ && step > 0; x += step) {
            const float v = rho_ * x;
            const float pe = k_ * v * v;
            Flow() = x;
            throttled.dots.push_back({x, pe + Loss()});
        }
        chart_.dots.push_back(std::move(throttled));
    }

    void ResultFields()
    {
        auto& main = m_.view.main;
        main.Text12[side_].Text = std::to_string(m_.circuits.ThrP[side_]);
        // Throttled leaves AirFlow at its last sampled flow, so the flow goes back to the duty
        // point before Text9 takes the internal loss there.
        Flow() = cat_.DutyL;
        main.Text9[side_].Text = Format(Loss(), 0);
        // With Lmax 7000 the radius is 1000. The yellow mark at the entered point gets radius 100
        // and the red duty mark about 143.
        const float radius = static_cast<float>(static_cast<std::int16_t>(Int(Lmax_ / 7)));
        chart_.marks.push_back({m_.circuits.AirFlowIn[side_], BoxNumber(main.Text13[side_].Text), radius / 10, QbColor::Yellow});
        chart_.marks.push_back({cat_.DutyL, cat_.DutyP, radius / 7, QbColor::LightRed});
        chart_.dutyFlow = cat_.DutyL;
        chart_.dutyPressure = cat_.DutyP;
        chart_.flowCaption = "L, м3/ч";
        chart_.flowCaptionByTen = true;
        chart_.pressureCaption = "Pcт, Па";
        const float flowStep = FlowTickStep(Lmax_);
        for (float x = 0; x <= Lmax_; x += flowStep) chart_.flowTicks.push_back({x, " " + SingleText(x) + " "});
        const float pressureStep = PressureTickStep(chart_.Pmax);
        for (float p = 0; p <= chart_.Pmax; p += pressureStep)
            chart_.pressureTicks.push_back({p, p == 0 ? std::string() : " " + SingleText(p) + " "});
    }

    float Shown(float pressure) const { return ShownDutyPressure(pressure, m_.circuits.FreeP[side_]); }

    void Texts()
    {
        auto& main = m_.view.main;
        auto& lines = chart_.lines;
        const int lang = m_.unit.LangEng;
        lines.push_back("L= " + Format(cat_.DutyL, 0) + kFlowUnit.In(lang));
        main.Text3[side_].Text = Format(cat_.DutyL, 0);
        const std::string fanPressure = Format(Shown(cat_.DutyP), 0);
        lines.push_back("P= " + fanPressure + kPa.In(lang));
        main.Text2[side_].Text = fanPressure;
        // Free pressure is DutyP minus the rounded internal loss and the throttling. For example,
        // 450 − 180 − 30 = 240 Pa.
        const float free = cat_.DutyP - BoxNumber(main.Text9[side_].Text) - BoxNumber(main.Text12[side_].Text);
        main.Text10[side_].Text = Format(Shown(free), 0);
        m_.circuits.FanRes3[side_] = cat_.DutyP;
        lines.push_back(kFree.In(lang) + main.Text10[side_].Text + kPa.In(lang));
        if (nReg_ == 0) lines.push_back("Pдор= " + main.Text12[side_].Text + " Па");
        lines.push_back("Iном= " + SingleText(Data(4)) + " А");
        // The catalogue polynomial is evaluated at the duty flow scaled to the reference speed.
        // For the efficiency-curve section codes, E enters P·L/(E·36000): 500 Pa, 3600 m3/h and E
        // = 50 give 1 kW. Otherwise E/1000 turns its value into kW.
        const float E = static_cast<float>(AscendingPolynomial(cat_.CatPoly2[static_cast<std::size_t>(R_)], q_ * cat_.DutyL));
        const float N = EfficiencyCurve(fanCode_) ? cat_.DutyP * cat_.DutyL / (E * 36000) : E / 1000;
        // The consumed power never exceeds the rated mechanical power in Data(3).
        m_.circuits.FanRes4[side_] = std::min(N, Data(3));
        main.Text7[side_].Text = Format(m_.circuits.FanRes4[side_], 2);
        lines.push_back(kMech.In(lang) + SingleText(Data(3)) + kKw.In(lang));
        lines.push_back(kElectric.In(lang) + main.Text7[side_].Text + kKw.In(lang));
        lines.push_back("");
        const float x1 = 0.75f * Lmax_, x2 = 0.81f * Lmax_;
        chart_.legend.push_back({QbColor::LightRed, 3, x1, x2, kMax.In(lang) + SingleText(Data(2)) + kRpm.In(lang)});
        chart_.legend.push_back({QbColor::LightBlue, 3, x1, x2, kNom.In(lang) + SingleText(Data(6)) + kRpm.In(lang)});
        // A fixed-speed fan stops here. Only a regulated one gets the frequency legend and the
        // warning, and it sets a font size that Prepare copies into later charts.
        if (nReg_ == 0) return;
        const std::string frequency = std::to_string(RegulatedFrequency(nReg_, Data(6)));
        chart_.legend.push_back({QbColor::LightCyan, 2, x1, x2,
                                 kFrq.In(lang) + frequency + kHz.In(lang) + std::to_string(nReg_) + kRpm.In(lang)});
        chart_.warning = kRegulator.In(lang);
        m_.view.props.Picture1FontSize = 5;
    }

    Model& m_;
    SeriesCatalogue& cat_;
    std::size_t side_;
    int R_;
    int nReg_ = 0, fanCode_ = 0;
    float q_ = 1, qn_ = 1, Lmax_ = 0, rho_ = 0, k_ = 0;
    CompactMarch march_;
    FanChartModel chart_;
};

} // namespace

int RegulatedFrequency(int runningSpeed, float motorSpeed)
{
    // Running 2400 against motor 2800 gives Int(42.86) = 42 Hz. A motor speed of 0 or less gives
    // 0.
    return motorSpeed > 0 ? static_cast<int>(Int(50.0 * runningSpeed / motorSpeed)) : 0;
}

void FanDrawJXO(Model& m, int tableRow)
{
    if (!SelectionShown(m)) return;
    // Rows 0 and 1 both pick the first variant. VariantIdx is recorded before the bounds checks,
    // so it changes even when no chart follows.
    const int variantRow = std::max(tableRow - 1, 0);
    m.view.main.VariantIdx = static_cast<std::int16_t>(variantRow);
    const auto& fans = m.series.StreamFans[m.circuits.CurSide];
    if (variantRow >= static_cast<int>(fans.size())) return;
    const int row = fans[static_cast<std::size_t>(variantRow)];
    // Only catalogue rows 1..kRows are charted; a row outside them leaves the previous chart in
    // place.
    if (row < 1 || row > SeriesCatalogue::kRows) return;
    CompactChart(m, row).Run();
}

} // namespace qo
