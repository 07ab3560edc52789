#include "charts/ChannelChart.h"

#include <cmath>
#include <string>

#include "charts/ChartScale.h"
#include "charts/SizeByFan.h"
#include "model/AirHelpers.h"
#include "model/Settings.h"
#include "model/SystemAirDensity.h"
#include "numbers/Numbers.h"
#include "numbers/Polynomial.h"
#include "unit/ElementPressureDrops.h"

namespace qo {
namespace {

// How the system demand is found at each step of the march.
enum class Loss {
    Elements, // the line's element drops at the step's flow
    Fixed,    // the internal loss the selection left, the same at every step
    None,     // a roof fan has no internal loss
};

// What one family's chart reads and how it differs from the duct-line chart.
struct ChartFamily {
    int type;
    int lmax, pmax, l0, speed, power; // CatData columns (-1: none; L0 then 0)
    bool curveFromColumn0;            // the curve row is CatData(R, 0), not R; the size row is R
    bool dynamic;                     // the curve is total pressure: the dynamic pressure is subtracted
    Loss loss;
    bool connected;                   // the fan curve is one connected line ending at zero pressure
    bool regulated;                   // "(f)" variants run above their nominal speed
    float throttledStep;              // flow step of the throttled system curve; 0: Lmax / 100
};

// clang-format off
constexpr ChartFamily kFamilies[] = {
    // type lmax pmax l0 speed power column0 dynamic loss           connected regulated step
    {1,    0,   1,  -1, 2,    3,    false,  true,   Loss::Elements, false,    false,    0},
    {2,    2,   3,   8, 4,    5,    true,   true,   Loss::Fixed,    false,    false,    0},
    {3,    0,   1,  -1, 2,    3,    false,  true,   Loss::Elements, true,     false,    0},
    {4,    1,   2,   4, 3,    6,    true,   true,   Loss::None,     false,    false,    30},
    {6,    0,   1,  -1, 2,    3,    false,  false,  Loss::Elements, false,    true,     0},
    {7,    0,   1,  -1, 2,    3,    false,  false,  Loss::Elements, false,    true,     0},
};
// clang-format on

// The families whose march starts at a lower flow limit (a catalogue column
// L0) run at their nominal speed, their internal loss fixed by the selection
// or none: where their march starts is found without stepping it.
constexpr bool FixedLossBelowLowerLimits()
{
    for (const ChartFamily& f : kFamilies)
        if (f.l0 >= 0 && (f.regulated || f.loss == Loss::Elements)) return false;
    return true;
}
static_assert(FixedLossBelowLowerLimits());

const ChartFamily* Find(int type)
{
    for (const auto& f : kFamilies)
        if (f.type == type) return &f;
    return nullptr;
}

float Number(const std::string& text) { return static_cast<float>(Val(text)); }
std::string Plain(float v) { return SingleText(v); }

// The chart's working state through one call.
class ChannelChart {
public:
    ChannelChart(Model& m, const ChartFamily& f, int row) : m_(m), f_(f), cat_(m.series), R_(row) {}

    ChannelChartOutcome Run()
    {
        Prepare();
        March();
        Throttled();
        ResultFields();
        Axes();
        TextBlock();
        Legend();
        return Velocity();
    }

private:
    float Data(int column) const { return column < 0 ? 0.0f : cat_.CatData[R_][static_cast<std::size_t>(column)]; }
    float Side0AirFlow() const { return m_.circuits.AirFlow[0]; }

    void Prepare()
    {
        auto& main = m_.view.main;
        cat_.DutyL = cat_.DutyP = 0;
        main.Picture3BackColor = QbColor::White;
        // A single fan's curve is the record its row names, its dynamic
        // pressure that of the model's own size row.
        cat_.VariantSize = f_.curveFromColumn0 ? static_cast<std::uint8_t>(R_) : UstSizeByFan(m_, R_);
        curveRow_ = f_.curveFromColumn0 ? SingleFanCurveRow(cat_, R_).value_or(0) : R_;
        const std::string line = SelectedLine();
        if (f_.regulated && line.rfind("(f)", 0) == 0) {
            regulatedRun_ = true;
            nRun_ = cat_.CatInt3[0][static_cast<std::size_t>(R_)];
            q_ = Data(2) / static_cast<float>(nRun_);
        }
        Lmax_ = Data(f_.lmax);
        Pmax_ = Data(f_.pmax);
        L0_ = Data(f_.l0);
        chart_ = FanChartModel{};
        chart_.shown = true;
        chart_.Lmax = Lmax_;
        chart_.Pmax = Pmax_;
        chart_.fontSize = main.Picture3FontSize;
        Pf_ = Number(main.Text13[0].Text);
        rho_ = SystemAirDensity();
        const float flow = m_.circuits.AirFlowIn[0] / 3600.0f * rho_;
        k_ = Pf_ / (flow * flow);
        allowed_ = Settings(m_.view.settings).PermittedThrottlingDuctLines().value;
    }

    std::string SelectedLine() const
    {
        const auto& list = m_.view.main.List2;
        const int i = list.ListIndex;
        return i >= 0 && i < static_cast<int>(list.List.size()) ? list.List[static_cast<std::size_t>(i)] : std::string();
    }

    // The fan pressure at flow L (m3/h) of the march at the working flow
    // `working` (m3/s).
    float FanPressure(float L, float working) const
    {
        float P = static_cast<float>(DescendingPolynomial(cat_.CatPoly[static_cast<std::size_t>(curveRow_)], L));
        if (f_.dynamic) P -= PdinSize(cat_, working, cat_.VariantSize);
        return P;
    }

    // The fan pressure at flow L (m3/h), with the working flow already set.
    float FanPressure(float L) const { return FanPressure(L, Side0AirFlow()); }

    float Pe(float G) const
    {
        const float v = rho_ * G;
        return k_ * v * v;
    }

    // The internal loss at the working flow, computed anew where the family does.
    float InternalLoss()
    {
        if (f_.loss == Loss::None) return 0;
        if (f_.loss == Loss::Elements) dPElementsKan(m_);
        return m_.circuits.DPint[0];
    }

    // Sets the working flow for flow L (m3/h) of the march.
    void Step(float L) { m_.circuits.AirFlow[0] = L / 3600.0f / q_; }

    // Whether at flow L (m3/h) the system asks at least what the fan gives:
    // the fan meets the system there or below. Only the families with a
    // lower flow limit ask it, which run at their nominal speed with a fixed
    // internal loss or none (FixedLossBelowLowerLimits), so that the working
    // flow is L itself and nothing changes.
    bool SystemMeetsFan(float L) const
    {
        const float working = L / 3600.0f;
        const float loss = f_.loss == Loss::Fixed ? m_.circuits.DPint[0] : 0.0f;
        return Pe(working) + loss >= FanPressure(L, working);
    }

    // The march begins at the fan's lower flow limit. Where the system asks
    // more than the fan gives already there, the fan meets the system below
    // that limit, and the march begins at the lowest step at which the
    // system still meets the fan, so that its first step is the duty.
    float MarchStart() const
    {
        if (!(L0_ <= Lmax_) || !(L0_ > 1) || !SystemMeetsFan(L0_)) return L0_;
        float L = L0_;
        while (L > 1 && SystemMeetsFan(L - 1)) L -= 1;
        return L;
    }

    void March()
    {
        ChartCurve running{QbColor::LightCyan, 1, {}};
        ChartCurve nominal{QbColor::LightRed, 3, {}};
        ChartDots system{QbColor::LightGreen, {}};
        bool runningEnded = false, nominalEnded = false, found = false;
        float previous = 0;
        const float start = MarchStart();
        for (float L = start; L <= Lmax_; L += 1) {
            Step(L);
            const float P = FanPressure(L);
            const float Pq = P / (q_ * q_);
            if (f_.regulated && !runningEnded) {
                running.segments.push_back({L / q_, Pq, L / q_ - 1, Pq});
                if (Pq < 0) runningEnded = true;
            }
            if (f_.connected) {
                if (!nominalEnded) {
                    if (P > 0) nominal.segments.push_back({L, P, L - 3, L == start ? P : previous});
                    else nominalEnded = true;
                }
                previous = P;
            } else if (!nominalEnded) {
                nominal.segments.push_back({L, P, L - 3, P});
                if (P < 10) nominalEnded = true;
            }
            const float loss = InternalLoss();
            const float pe = Pe(Side0AirFlow());
            const float demand = pe + loss;
            if (!found) found = DutyStep(L, P, Pq, pe, loss, demand);
            system.dots.push_back({L / q_, demand});
        }
        if (f_.regulated) chart_.curves.push_back(std::move(running));
        chart_.curves.push_back(std::move(nominal));
        chart_.dots.push_back(std::move(system));
    }

    // One step of the duty-point search; true when the duty point is found.
    bool DutyStep(float L, float P, float Pq, float pe, float loss, float demand)
    {
        auto& thr = m_.circuits.ThrP[0];
        if (regulatedRun_) {
            if (demand < Pq) return false;
            cat_.DutyP = Pq;
            cat_.DutyL = Side0AirFlow();
            thr = 0;
            return true;
        }
        if (!(L >= m_.circuits.AirFlowIn[0] || demand >= P || L >= Lmax_)) return false;
        thr = CInt(P - loss - pe);
        const bool accepted = allowed_ >= thr;
        if (thr < 0) thr = 0;
        cat_.DutyP = P;
        cat_.DutyL = L / 3600.0f;
        return accepted;
    }

    void Throttled()
    {
        if (f_.type == 4) m_.circuits.AirFlow[0] = cat_.DutyL;
        if (m_.circuits.ThrP[0] <= 0) return;
        m_.circuits.AirFlow[0] = cat_.DutyL;
        const float atDuty = InternalLoss();
        if (cat_.DutyL != 0) {
            const float v = rho_ * cat_.DutyL;
            k_ = (cat_.DutyP - (f_.loss == Loss::None ? 0.0f : atDuty)) / (v * v);
        }
        ChartDots throttled{QbColor::LightRed, {}};
        const float step = f_.throttledStep > 0 ? f_.throttledStep : Lmax_ / 100;
        for (float L = 0; L <= Lmax_ && step > 0; L += step) {
            const float pe = Pe(L / 3600.0f);
            m_.circuits.AirFlow[0] = L / 3600.0f;
            throttled.dots.push_back({L, pe + InternalLoss()});
        }
        chart_.dots.push_back(std::move(throttled));
    }

    void ResultFields()
    {
        auto& main = m_.view.main;
        main.Text12[0].Text = std::to_string(m_.circuits.ThrP[0]);
        m_.circuits.AirFlow[0] = cat_.DutyL;
        main.Text9[0].Text = f_.loss == Loss::None ? std::string() : Format(InternalLoss(), 0);
        const float radius = static_cast<float>(static_cast<std::int16_t>(Int(Lmax_ / 7)));
        chart_.marks.push_back({m_.circuits.AirFlowIn[0], Pf_, radius / 10, QbColor::Yellow});
        chart_.marks.push_back({cat_.DutyL * 3600, cat_.DutyP, radius / 7, QbColor::LightRed});
        chart_.dutyFlow = cat_.DutyL * 3600;
        chart_.dutyPressure = cat_.DutyP;
    }

    void Axes()
    {
        const auto& main = m_.view.main;
        const bool channel = f_.type == 6 || f_.type == 7;
        const bool perSecond = (f_.type == 1 || f_.type == 2) && main.ChartFlowPerSecond;
        const bool total = !channel && main.ChartTotalPressure;
        if (channel || f_.type == 4) chart_.flowCaption = "L, м3/ч (m3/h)";
        else chart_.flowCaption = perSecond ? "L, м3/c" : "L, м3/ч";
        chart_.flowCaptionByTen = !(channel || f_.type == 4);
        chart_.pressureCaption = total ? "Pп, Па" : "Pcт, Па";
        if (channel || f_.type == 4) chart_.pressureCaption += " (Pa)";
        const float flowStep = FlowTickStep(Lmax_);
        for (float x = 0; x <= Lmax_; x += flowStep)
            chart_.flowTicks.push_back({x, perSecond ? Format(x / 3600, 2) : " " + Plain(x) + " "});
        const float pressureStep = PressureTickStep(Pmax_);
        for (float p = 0; p <= Pmax_; p += pressureStep)
            chart_.pressureTicks.push_back({p, p == 0 ? std::string() : " " + Plain(p) + " "});
    }

    float Shown(float pressure) const { return ShownDutyPressure(pressure, Pf_); }

    void TextBlock()
    {
        auto& main = m_.view.main;
        auto& lines = chart_.lines;
        const int lang = m_.unit.LangEng;
        const bool channel = f_.type == 6 || f_.type == 7;
        const bool english3 = f_.type == 3 && lang == 1;
        const float Ld = cat_.DutyL * 3600;
        lines.push_back(SelectedLine());
        const char* flowUnit = channel ? " м3/ч(m3/h)" : f_.type == 4 ? " м3/ч (m3/h)" : english3 ? " m3/h" : " м3/ч";
        const char* pa = channel ? " Па(Pa)" : english3 ? " Pa" : " Па";
        const char* paRoof = f_.type == 4 ? " Па(Pa)" : pa;
        lines.push_back("L= " + Format(Ld, 0) + flowUnit);
        main.Text3[0].Text = Format(Ld, 0);
        lines.push_back("P= " + Format(Shown(cat_.DutyP), 0) + pa);
        main.Text2[0].Text = Format(Shown(cat_.DutyP), 0);
        const float unitLoss = f_.type == 4 ? 0.0f : Number(main.Text9[0].Text);
        main.Text10[0].Text = Format(Shown(cat_.DutyP - unitLoss - Number(main.Text12[0].Text)), 0);
        lines.push_back((english3 ? "Pfree= " : "Pcв= ") + main.Text10[0].Text + paRoof);
        if (f_.type == 3) lines.push_back((english3 ? "Punit= " : "Pуст= ") + main.Text9[0].Text + pa);
        if (!regulatedRun_) lines.push_back("Pдор= " + main.Text12[0].Text + paRoof);
        if (channel) ChannelPowerLines();
        else if (f_.type == 3) RectangularPowerLines();
        else UnitPowerLines();
        lines.push_back("");
    }

    void ChannelPowerLines()
    {
        auto& main = m_.view.main;
        const bool round = f_.type == 7;
        const float current = Data(4), motor = Data(3);
        chart_.lines.push_back(round ? "Iмакс.= " + Plain(current) + " А. U=220В(V)" : "Iном= " + Plain(current) + " А");
        const auto& D = cat_.CatPoly2[static_cast<std::size_t>(R_)];
        const double Ld = static_cast<double>(cat_.DutyL) * 3600 * q_;
        float N = static_cast<float>(DuctFanPower(D, Ld));
        // A fan run faster takes the power of the matching point of its
        // catalogued speed times the cube of the speed ratio (fan laws).
        if (regulatedRun_) N = static_cast<float>(N / (static_cast<double>(q_) * q_ * q_));
        if (round) {
            N /= 1000;
            if (motor < N) N = motor;
        } else if (Data(8) < N) {
            N = Data(8);
        }
        m_.circuits.FanRes4[0] = N;
        main.Text7[0].Text = Format(N, 3);
        chart_.lines.push_back((round ? "Nмакс.= " : "Nмех.ном= ") + Plain(motor) + " кВт(kW)");
        chart_.lines.push_back((round ? "Nпотр.= " : "Nэл.потр= ") + main.Text7[0].Text + " кВт(kW)");
    }

    void RectangularPowerLines()
    {
        auto& main = m_.view.main;
        const auto& D = cat_.CatPoly2[static_cast<std::size_t>(R_)];
        const double Ld = static_cast<double>(cat_.DutyL) * 3600;
        const float N = static_cast<float>(DuctFanPower(D, Ld));
        main.Text7[0].Text = Format(N / 1000, 2);
        chart_.lines.push_back("N(Nmax)= " + main.Text7[0].Text + " (" + Plain(Data(3)) + ") кВт (kW)");
        chart_.lines.push_back("n max =" + Plain(Data(2)) + " об/мин.(rpm)");
    }

    void UnitPowerLines()
    {
        auto& main = m_.view.main;
        const float N = Data(f_.power);
        main.Text7[0].Text = Plain(N);
        const bool roof = f_.type == 4;
        if (f_.type == 2) chart_.lines.push_back("Nmax= " + Format(Number(main.Text7[0].Text) - Data(1), 1) + " кВт");
        else chart_.lines.push_back("Nmax= " + main.Text7[0].Text + (roof ? " кВт(kW)" : " кВт"));
        chart_.lines.push_back("n max =" + Plain(Data(f_.speed)) + (roof ? " об/мин.(rpm)" : " об/мин."));
    }

    void Legend()
    {
        auto& main = m_.view.main;
        if (!f_.regulated) {
            const char* text = f_.type == 3 ? " ном (nom)" : f_.type == 4 ? " ном(nom)" : " ном";
            chart_.legend.push_back({QbColor::LightRed, 3, 0.9f * Lmax_, Lmax_, text});
            return;
        }
        chart_.legend.push_back({QbColor::LightRed, 3, 0.75f * Lmax_, 0.81f * Lmax_, " номин." + Plain(Data(2)) + " об/мин. (rpm)"});
        if (!regulatedRun_) return;
        const int hz = static_cast<int>(Int(50 / q_));
        chart_.legend.push_back({QbColor::LightCyan, 2, 0.75f * Lmax_, 0.81f * Lmax_,
                                 " част.(frq)" + std::to_string(hz) + "Гц(Hz) " + std::to_string(nRun_) + " об/мин.(rpm)"});
        chart_.warning = m_.unit.LangEng == 1 ? "Frq regulator is necessary!" : "Необходимо использование внешнего частотного регулирования!";
        main.Picture3FontSize = 5;
    }

    ChannelChartOutcome Velocity()
    {
        auto& main = m_.view.main;
        const auto& cs = cat_.SizeTab[f_.curveFromColumn0 ? static_cast<std::size_t>(R_) : m_.unit.ChanSize];
        float F = static_cast<float>(cs[0]) * static_cast<float>(cs[1]) / 10000.0f;
        if (f_.type == 7) {
            const float d = static_cast<float>(cat_.SizeTab[cat_.VariantSize][0]) / 1000.0f;
            F = 3.14f * d * d / 4;
        }
        // A zero area gives no velocity.
        main.Text6[0].Text = Format(F > 0 ? VelLF(Number(main.Text3[0].Text), F) : 0.0f, 2);
        main.Text1[0].Text.clear();
        ChannelChartOutcome outcome{true, false};
        if (f_.type == 6 || f_.type == 7 || f_.type == 1) main.Text6[0].BackColor = QbColor::White;
        if (f_.type == 1) {
            const float v = Number(main.Text6[0].Text);
            if (v > 5 && cat_.CoilFlag3) main.Text6[0].BackColor = QbColor::LightRed;
            if (v > 4.5f && cat_.CoilFlag1) main.Text6[0].BackColor = QbColor::LightRed;
        }
        if (f_.type == 2) {
            outcome.heaterVelocityLow = Number(main.Text4[0].Text) < Data(8);
            main.Text11.Text = Plain(Data(7));
            main.Text5.Text = std::to_string(cat_.CatInt[static_cast<std::size_t>(R_)][0]);
        }
        if (f_.type == 4) {
            main.Text11.Text = Plain(Data(8));
            main.Text5.Text.clear();
        }
        main.Picture3Chart = std::move(chart_);
        main.Picture3Logo = false;
        ++main.Picture3Redraws;
        return outcome;
    }

    Model& m_;
    const ChartFamily& f_;
    SeriesCatalogue& cat_;
    int R_;
    int curveRow_ = 0;
    bool regulatedRun_ = false;
    int nRun_ = 0;
    float q_ = 1, Lmax_ = 0, Pmax_ = 0, L0_ = 0, Pf_ = 0, rho_ = 0, k_ = 0, allowed_ = 0;
    FanChartModel chart_;
};

} // namespace

ChannelChartOutcome ComputeChannelChart(Model& m)
{
    const ChartFamily* f = Find(m.unit.UnitType);
    const int slot = m.view.main.VariantIdx + 1;
    if (!f || slot < 1 || slot > 30) return {};
    // Only a row the open series filled has this series' data.
    const int row = m.series.ListFan[static_cast<std::size_t>(slot)];
    if (row < 1 || row > SeriesCatalogue::kRows || row > m.series.CatRows) return {};
    // A curve record the catalogue does not hold has no chart.
    if (f->curveFromColumn0 && !SingleFanCurveRow(m.series, row)) return {};
    return ChannelChart(m, *f, row).Run();
}

} // namespace qo
