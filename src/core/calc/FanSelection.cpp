#include "calc/FanSelection.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "calc/DutyPoint.h"
#include "calc/InletGap.h"
#include "calc/RunCalculate.h"
#include "calc/SectionDrops.h"
#include "calc/ShaftPower.h"
#include "calc/SoundPower.h"
#include "calc/WalkDrops.h"
#include "model/FanCurve.h"
#include "model/Settings.h"
#include "model/SystemAirDensity.h"
#include "numbers/Numbers.h"
#include "platform/CatalogueBounds.h"
#include "platform/CatalogueColumns.h"
#include "platform/CatalogueScan.h"
#include "program/MsgWork.h"
#include "treatment/ChainHelpers.h"
#include "unit/ConfigChecks.h"
#include "unit/ElementComposition.h"
#include "unit/ThrottlingRow.h"

namespace qo {

namespace fan_duty {

float Density() { return SystemAirDensity(); }

float NetworkFactor(const Model& m, int s)
{
    const float flow = m.circuits.AirFlowIn[s] / 3600 * Density();
    return m.circuits.FreeP[s] / (flow * flow);
}

float SystemPressure(const Model& m, int s, float K)
{
    const float flow = m.circuits.AirFlow[s] / 3600 * Density();
    return K * flow * flow + m.circuits.DPint[s];
}

bool WithinCurve(const Model& m, int s, double q) { return q <= m.circuits.FanLmax[s]; }

double FanPressure(const Model& m, int s, double q)
{
    return FanPolynomial(m.circuits.FanKP, static_cast<std::size_t>(s), q) - Pdin(static_cast<float>(q), m.unit.FanOutArea);
}

float SelectionLimit(const std::string& text)
{
    const auto v = ParseSingle(text);
    return v ? *v : 100.0f;
}

void MotorReserveCheck(Model& m, Prompt& prompt, float least)
{
    const int s = m.circuits.CurSide;
    const float ratio = m.circuits.MotN[s] / m.circuits.FanRes4[s];
    if (ratio < least) prompt.Show("Ошибка в подборе двигателя! Запас=" + Format(ratio * 100 - 100, 1) + "%", PromptIcon::Exclamation);
}

} // namespace fan_duty

namespace {

using fan_duty::FanPressure, fan_duty::MotorReserveCheck, fan_duty::NetworkFactor,
      fan_duty::SelectionLimit, fan_duty::SystemPressure, fan_duty::WithinCurve;

enum class Drive { Frequency, Direct };

// The selection limits of the properties window's fan page.
struct Limits {
    float noise, motorPower, shaftPower;
};

Limits ReadLimits(const Model& m)
{
    return {SelectionLimit(m.view.props.Text18), SelectionLimit(m.view.props.Text19),
            SelectionLimit(m.view.props.Text20)};
}

// The fan's sound power into the surroundings is within the noise limit; a
// fan without sound data has no level to hold against it.
bool WithinNoiseLimit(const CircuitData& c, int s, float limit) { return !c.SoundKnown[s] || c.SndSur[s][0] <= limit; }

// Fan data and motor of the variant under test: the first "Fans" row of its
// model, the last motor row of its key; false when either has no row, the
// variant then being none to examine (the data of the variant walked
// before it are none of its).
bool LoadVariantData(Model& m, const Recordset& variant, Drive drive)
{
    CircuitData& c = m.circuits;
    const int s = c.CurSide;
    if (!LoadFanRow(m, FieldText(variant, variant_column::kFanModel))) return false;
    const Variant key = variant.Field(variant_column::kMotorNumber);
    if (key.isNull()) return false;
    const FieldKey motor(motor_column::kNumber, key.toDouble());
    return ScanLast(m.catalogue.RsMotor.get(), motor_column::kRowCounter, {motor}, [&](const Recordset& r) {
        c.MotRec[s] = CInt(FieldNumber(r, motor_column::kSpeed));
        c.MotN[s] = static_cast<float>(FieldNumber(r, motor_column::kPower));
        if (drive == Drive::Frequency) c.MotI[s] = static_cast<float>(FieldNumber(r, motor_column::kCurrent));
    }) > 0;
}

// The ranking table: (variant position, ranking) in table order.
std::vector<std::pair<double, float>> ReadRanking(Model& m, const char* table)
{
    std::vector<std::pair<double, float>> rows;
    auto rs = m.catalogue.DbFrq ? m.catalogue.DbFrq->OpenRecordset(table) : nullptr;
    if (rs) m.catalogue.RsZiz = rs;
    ScanAll(rs.get(), ranking_column::kRowCounter, [&](const Recordset& r) {
        if (!r.Field(ranking_column::kVariant).isNull())
            rows.emplace_back(FieldNumber(r, ranking_column::kVariant), static_cast<float>(FieldNumber(r, ranking_column::kRanking)));
    });
    return rows;
}

// Ranking of position pos: the last row of the position; 0, a variant never
// taken, when no row ranks it (the ranking of another variant is none of its).
float RankingOf(const std::vector<std::pair<double, float>>& ranking, int pos)
{
    float ranked = 0;
    for (const auto& [position, value] : ranking)
        if (position == pos) ranked = value;
    return ranked;
}

// Walks the variant table of the unit size, running examine(position, row,
// drops) on each, and advances the progress bar. The drops are those of the
// flows the walk tries (WalkDrops) until it ends.
template <typename Examine> void WalkVariants(Model& m, Recordset* variants, Examine examine)
{
    ProgressState& bar = m.view.main.ProgressBar1;
    bar.Min = 0;
    // The bar counts the rows the walk reads.
    const int rows = variants ? CountedRows(*variants, variant_column::kRowCounter) : 0;
    bar.Max = rows;
    if (rows == 0) return;
    WalkDrops drops(m);
    variants->MoveFirst();
    for (int pos = 1; pos <= rows; ++pos) {
        if (NumberKeyMatches(variants->Field(variant_column::kSize), m.unit.SizeNo)) examine(pos, *variants, drops);
        variants->MoveNext();
        bar.Value = pos;
    }
}

// Result boxes of the chosen variant: flow, velocities (over the flow
// `velocityFlow`), static pressure and shaft power; then the motor reserve
// check and the section table.
void ShowVariant(Model& m, Prompt& prompt, float velocityFlow)
{
    CircuitData& c = m.circuits;
    const int s = c.CurSide;
    MainWindowState& w = m.view.main;
    w.Text3[s].Text = Format(c.AirFlow[s], 0);
    const float F = Fmin(m, m.unit.SizeNo);
    w.Text1[s].Text = Format(FaceVelocity(velocityFlow, F), 1);
    w.Text6[s].Text = Format(FaceVelocity(velocityFlow, m.sections.AreaFan), 1);
    w.Text2[s].Text = Format(c.FanRes3[s], 0);
    c.FanRes4[s] = ShaftPowerTotal(m, c.AirFlow[s], c.FanRes3[s]);
    w.Text7[s].Text = Format(c.FanRes4[s], 1);
    MotorReserveCheck(m, prompt);
    ResGridFill(m);
}

// Calculate after a selection, and its report.
void CalculateAndReport(Model& m, Prompt& prompt)
{
    RunCalculate(m, prompt); // a sectional unit has no window steps due during a selection
    if (m.run.ElmCalcRun == 1) MsgWork(m, 1);
    else ReportElementProblem(m, m.run.ElmFailPos);
}

// A speed of the frequency walk that meets the required point, and the fan's
// static pressure there.
struct SpeedPoint {
    std::int32_t n;
    float P;
};

// The lowest speed from 0.7 times the motor speed at which fan `model` meets
// the point on its curve, or none.
std::optional<SpeedPoint> FrequencySpeed(Model& m, WalkDrops& drops, const std::string& model, float K)
{
    CircuitData& c = m.circuits;
    const int s = c.CurSide;
    const float Lmax = static_cast<float>(c.FanLmax[s]);
    for (std::int32_t n = CLng(0.7 * c.MotRec[s]); n <= c.FanNmax[s]; ++n) {
        const float k = static_cast<float>(c.FanNmax[s]) / static_cast<float>(n);
        const double q = CLng(k * c.AirFlowIn[s]);
        // Beyond the curve's end the fan has no pressure nor efficiency, and
        // at this speed is no variant.
        if (!WithinCurve(m, s, q)) continue;
        const float P = static_cast<float>(FanPressure(m, s, q) / k / k);
        drops.WorkAt(static_cast<float>(q / k));
        const float Pnet = SystemPressure(m, s, K);
        // The cheap tests first: the pressure window passes few speeds.
        if (!(Pnet <= P && P <= Pnet + 30.0f && P < 2200)) continue;
        const bool forbidden =
            c.MotN[s] == 3.0f && ((model == "400Z" && n >= 2651) || (model == "450Z" && n >= 2251));
        if (forbidden) continue;
        const float Nd = ShaftPower(m, c.AirFlow[s], P);
        if (Nd > 0.92f * c.MotN[s]) continue;
        float Npk = 0;
        for (float x = Lmax / 1.7f; x <= 0.7f * Lmax; x += Lmax / 300) {
            const float Px = static_cast<float>(FanPressure(m, s, x));
            const float N = ShaftPower(m, x / k, Px / k / k);
            if (N > Npk) Npk = N;
        }
        if (c.MotN[s] >= Npk) return SpeedPoint{n, P};
    }
    return std::nullopt;
}

struct Best {
    int position = 0;
    float flow = 0;
};

// The frequency selection; `directFlow` is the working flow of a direct
// variant the combined method applied before (negative: none).
void FrequencySelection(Model& m, Prompt& prompt, float directFlow)
{
    CircuitData& c = m.circuits;
    const int s = c.CurSide;
    const Limits limits = ReadLimits(m);
    m.run.InCalc = 2;
    const float K = NetworkFactor(m, s);
    const auto ranking = ReadRanking(m, "frq");
    const int method = m.view.props.Combo2.ListIndex;
    if (method != 0) m.run.RankBest = 100000;
    Best best;
    Recordset* variants = m.catalogue.RsEngineF.get();
    WalkVariants(m, variants, [&](int pos, const Recordset& variant, WalkDrops& drops) {
        if (!LoadVariantData(m, variant, Drive::Frequency)) return;
        const std::string model = FieldText(variant, variant_column::kFanModel);
        const auto point = FrequencySpeed(m, drops, model, K);
        if (!point) return;
        const float P = point->P;
        AcousticLw(m, model, static_cast<float>(point->n));
        const float N0 = ShaftPowerTotal(m, c.AirFlow[s], P);
        if (!(WithinNoiseLimit(c, s, limits.noise) && c.MotN[s] <= limits.motorPower && N0 <= limits.shaftPower)) return;
        const float R = RankingOf(ranking, pos);
        if (R != 0 && R <= m.run.RankBest) {
            m.run.RankBest = R;
            c.FanRes3[s] = P;
            c.FanN[s] = static_cast<float>(point->n);
            best = {pos, c.AirFlow[s]};
        }
    });
    const bool found = best.position != 0;
    if (found) {
        c.AirFlow[s] = best.flow;
        FanDataLoad(m, static_cast<std::uint8_t>(best.position), variants);
        c.FanB24[s] = static_cast<std::uint8_t>(best.position);
        ShowVariant(m, prompt, c.AirFlow[s]);
    } else if (m.run.RankBest == 100000) {
        MsgNoVariants(m, prompt, 0);
    }
    m.view.main.ProgressBar1.Value = m.view.main.ProgressBar1.Max;
    if (!found && m.run.RankBest == 100000) {
        c.FanN[s] = 0;
        MsgWork(m, 0);
        return;
    }
    if (!found && m.run.DirRowBest != 0 && method == 0) {
        // The direct variant applied before stays: its data and working flow
        // come back before the unit is calculated again.
        m.run.InCalc = 3;
        FanDataLoad(m, m.run.DirRowBest, m.catalogue.RsEngineD.get());
        m.run.InCalc = 2;
        if (directFlow >= 0) c.AirFlow[s] = directFlow;
    }
    CalculateAndReport(m, prompt);
    AcousticLw(m, c.FanMark[s], c.FanN[s]);
    if (found) {
        c.ThrP[s] = 0;
        c.FanDes[s] = 1;
        m.view.main.Text12[s].Text = "0";
        ShowThrottlingRow(m);
    }
}

// Whether a direct variant, turning k times slower than its curve's speed,
// gives at its working flow at least what the system asks with the drops
// worked out there, within its curve: it meets the system there or beyond.
bool GivesWhatTheSystemAsks(const Model& m, float k, float K)
{
    const int s = m.circuits.CurSide;
    const double q = static_cast<double>(k) * m.circuits.AirFlow[s];
    return WithinCurve(m, s, q) && SystemPressure(m, s, K) <= FanPressure(m, s, q) / k / k;
}

// The inlet gap of a throttled direct variant and the shaft power it leaves.
void ApplyInletGap(Model& m, Prompt& prompt)
{
    CircuitData& c = m.circuits;
    const int s = c.CurSide;
    const float x = Zazor(m, prompt);
    c.FanRes5[s] = static_cast<float>(RoundFormat(x, 0));
    c.GapIn[s] = static_cast<float>(RoundFormat(c.FanRes4[s] - c.GapIn[s], 1));
    if (c.FanRes4[s] / 2 > c.GapIn[s]) c.GapIn[s] = static_cast<float>(RoundFormat(0.6 * c.FanRes4[s], 1));
    if (c.GapIn[s] > c.FanRes4[s]) c.GapIn[s] = static_cast<float>(RoundFormat(c.FanRes4[s], 1));
}

} // namespace

void FanSelFrq(Model& m, Prompt& prompt) { FrequencySelection(m, prompt, -1); }

void FanSelDirect(Model& m, Prompt& prompt)
{
    CircuitData& c = m.circuits;
    const int s = c.CurSide;
    const Limits limits = ReadLimits(m);
    m.run.InCalc = 3;
    const float K = NetworkFactor(m, s);
    const auto ranking = ReadRanking(m, "Dir");
    const int method = m.view.props.Combo2.ListIndex;
    const Settings settings(m.view.settings);
    const float below = settings.FlowDeviationBelowDirectDrive().value;
    const float above = settings.FlowDeviationAboveDirectDrive().value;
    m.run.RankBest = 100000;
    float Tbest = 800;
    Best best;
    Recordset* variants = m.catalogue.RsEngineD.get();
    WalkVariants(m, variants, [&](int pos, const Recordset& variant, WalkDrops& drops) {
        if (!LoadVariantData(m, variant, Drive::Direct)) return;
        const float k = static_cast<float>(c.FanNmax[s]) / static_cast<float>(c.MotRec[s]);
        // The band's part above 0 m3/h: the fan curve holds no negative flows.
        const float Lmin = std::max(0.0f, (1 - below / 100) * c.AirFlowIn[s]);
        drops.WorkAt(Lmin);
        if (!GivesWhatTheSystemAsks(m, k, K)) return;
        float P = 0;
        bool met = false;
        for (std::int32_t q = CLng(Lmin); WithinCurve(m, s, q); q += 30) {
            P = static_cast<float>(FanPressure(m, s, q) / k / k);
            drops.WorkAt(q / k);
            if (SystemPressure(m, s, K) > P && c.AirFlow[s] >= Lmin) {
                met = true;
                break;
            }
        }
        if (!met) return;
        c.ThrP[s] = 0;
        if ((1 + above / 100) * c.AirFlowIn[s] < c.AirFlow[s]) {
            const double q = CLng(k * c.AirFlowIn[s]);
            P = static_cast<float>(FanPressure(m, s, q) / k / k);
            drops.WorkAt(static_cast<float>(q / k));
            c.ThrP[s] = CInt(P - c.FreeP[s] - c.DPint[s]);
        }
        if (!(P <= 2200 && c.FanNmax[s] * 1.005 >= c.MotRec[s])) return;
        AcousticLw(m, FieldText(variant, variant_column::kFanModel), c.MotRec[s]);
        const float N = ShaftPower(m, c.AirFlow[s], P);
        if (!(c.ThrP[s] <= Tbest && c.MotN[s] >= N && WithinNoiseLimit(c, s, limits.noise) &&
              c.MotN[s] <= limits.motorPower && N <= limits.shaftPower))
            return;
        const float R = RankingOf(ranking, pos);
        if (R == 0 || (c.ThrP[s] == 0 && Tbest == 0 && R > m.run.RankBest)) return;
        m.run.RankBest = R;
        c.FanRes3[s] = P;
        Tbest = c.ThrP[s];
        best = {pos, c.AirFlow[s]};
    });
    c.ThrP[s] = CInt(Tbest);
    bool applied = false;
    if (best.position == 0 || m.run.RankBest == 100000) {
        if (method != 0) MsgNoVariants(m, prompt, 0);
    } else if (c.ThrP[s] != 0 && method == 0) {
        m.run.RankBest = 100000;
    } else {
        applied = true;
        c.AirFlow[s] = best.flow;
        m.run.DirRowBest = static_cast<std::uint8_t>(best.position);
        FanDataLoad(m, m.run.DirRowBest, variants);
        c.FanB24[s] = m.run.DirRowBest;
        c.FanN[s] = c.MotRec[s];
        ShowVariant(m, prompt, static_cast<float>(Val(Format(c.AirFlow[s], 0))));
        if (c.ThrP[s] != 0) ApplyInletGap(m, prompt);
    }
    m.view.main.ProgressBar1.Value = m.view.main.ProgressBar1.Max;
    // The throttling box shows the throttling of the fan applied; the walk's
    // bound (800 Pa, or a variant the combined method leaves to frequency
    // regulation) is no fan's.
    if (!applied) c.ThrP[s] = 0;
    m.view.main.Text12[s].Text = applied ? std::to_string(c.ThrP[s]) : std::string();
    ShowThrottlingRow(m);
    if (!applied) {
        c.FanN[s] = 0;
        // Nothing found is this circuit's failure, whatever an earlier circuit
        // reported; the combined method leaves it to frequency regulation.
        if (method != 0) MsgWork(m, 0);
        return;
    }
    CalculateAndReport(m, prompt);
    AcousticLw(m, c.FanMark[s], c.FanN[s]);
    c.FanDes[s] = c.ThrP[s] != 0 ? 3 : 2;
}

namespace {

// A ranking table that opens, has a row naming a variant and holds numbers
// where the selection reads them.
bool RankingTableRead(const Model& m, const char* table)
{
    auto rs = m.catalogue.DbFrq ? m.catalogue.DbFrq->OpenRecordset(table) : nullptr;
    return NumbersRead(rs.get(), ranking_column::kRowCounter, RankingTableBounds())
        && ScanFirst(rs.get(), ranking_column::kRowCounter, [](const Recordset& r) { return !r.Field(ranking_column::kVariant).isNull(); },
                     [](const Recordset&) {});
}

// The fan table holds numbers within their bounds in every column a fan's
// limits and curves are read from; each fan's pressure curve falls over
// its flow range, as the list declares it, and its efficiency holds up to
// the largest flow the selections ask it at, 1.2 times the largest flow
// and 16 m3/h more.
bool FanTableRead(const Model& m)
{
    Recordset* fans = m.catalogue.RsFan.get();
    if (!NumbersRead(fans, fan_column::kRowCounter, FanTableBounds())) return false;
    const auto curveFails = [](const Recordset& row) { return !RowCurveFalls(row, kFanPressureCurve) || !FanEfficiencyHolds(row); };
    return !ScanFirst(fans, fan_column::kRowCounter, curveFails, [](const Recordset&) {});
}

} // namespace

UnreadTable UnreadSelectionTable(const Model& m)
{
    if (!FanTableRead(m)) return {"Qo.db", "Fans"};
    const int method = m.view.props.Combo2.ListIndex;
    if ((method == 0 || method == 2) && !RankingTableRead(m, "Dir")) return {"Frq.db", "Dir"};
    if ((method == 0 || method == 1) && !RankingTableRead(m, "frq")) return {"Frq.db", "frq"};
    return {};
}

void FanSelFrqOrDir(Model& m, Prompt& prompt)
{
    CircuitData& c = m.circuits;
    const int s = c.CurSide;
    c.AirFlow[s] = c.AirFlowIn[s];
    FanSelDirect(m, prompt);
    // The working flow of a direct variant applied without throttling.
    const float directFlow = c.FanDes[s] == 2 ? c.AirFlow[s] : -1.0f;
    c.AirFlow[s] = c.AirFlowIn[s];
    m.run.InCalc = 2;
    RunCalculate(m, prompt);
    FrequencySelection(m, prompt, directFlow);
}

void ResGridFill(Model& m)
{
    constexpr int kStreamColumn = 8;
    const int s = m.circuits.CurSide;
    dPQO(m, static_cast<std::uint8_t>(s));
    SectionList& sec = m.sections;
    GridContents& grid = sec.Tables.MSFlexGrid1;
    for (int i = 1; i <= sec.NSec; ++i) {
        if (i >= grid.Rows()) break;
        // A two-tier table names each row's stream in its supply/exhaust column;
        // the width column keeps its number.
        if (sec.TwoTier == 1 && grid.Cols > kStreamColumn) {
            grid.At(i, kStreamColumn) = sec.SecStream[i] == 0 ? "Прит." : "Выт.";
            if (sec.SecTier[i] == 2) grid.At(i, kStreamColumn) = sec.SecType[i] == 46 ? "Прит." : "Прит.(выт.)";
        }
        if (grid.Cols <= 7) continue;
        const std::uint8_t code = sec.SecType[i];
        grid.At(i, 7) = code == 42 || code == 43
                            ? Format(m.circuits.RecDP[0], 1) + " (" + Format(m.circuits.RecDP[1], 1) + ")"
                            : Format(sec.SecDP[i], 1);
    }
    m.unit.FanNo = static_cast<std::int16_t>(sec.NSec + 1);
    MainWindowState& w = m.view.main;
    w.Text9[s].Text = Format(m.circuits.DPint[s], 0);
    const float left = static_cast<float>(Val(w.Text2[s].Text) - Val(w.Text9[s].Text));
    w.Text10[s].Text = SingleText(ShownDutyPressure(left, m.circuits.FreeP[s]));
    m.view.props.Command3Enabled = false;
    w.mnuRunEnabled = false;
    w.Toolbar1Button[16].Enabled = false;
}

} // namespace qo
