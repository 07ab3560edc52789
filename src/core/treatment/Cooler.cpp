#include "treatment/Cooler.h"

#include <algorithm>
#include <array>
#include <exception>
#include <string>

#include "treatment/CoilElement.h"
#include "treatment/CoilWaterDrop.h"
#include "treatment/ElementResults.h"
#include "treatment/Psychrometrics.h"
#include "treatment/TreatmentTexts.h"

namespace qo {

namespace {

constexpr std::uint8_t kFailedFlag = 2; // its CoilFlg
constexpr std::uint8_t kFitLowRH = 20;  // humidity range of the fits, %
constexpr std::uint8_t kFitHighRH = 80;
constexpr std::uint8_t kMostRows = 4;

// Outlet air temperature of the reference cooler, T = A V^3 + B V^2 + C V + D
// (degC, V in m/s).
struct CoolerCurve {
    double A, B, C, D;
};
// Curves by inlet air 15 and 35 degC (first index) and inlet humidity 20, 40,
// 60, 80 % (second index).
using CoolerFit = std::array<std::array<CoolerCurve, 4>, 2>;

constexpr CoolerCurve kFreon15Low{0.0316666666666379, -0.422857142856913, 2.25547619047541, 6.56800000000142};
constexpr CoolerFit kFreonFit{{
    {{kFreon15Low, kFreon15Low, kFreon15Low,
      {0.028333333333336, -0.378571428571291, 2.02309523809444, 7.30000000000153}}},
    {{{0.00833333333331154, -0.324999999999889, 3.72666666666608, 6.82000000000188},
      {0.0608333333333206, -0.882499999999894, 5.54666666666579, 5.66000000000214},
      {0.0716666666667152, -1.01571428571447, 6.16261904761905, 5.31800000000152},
      {0.0708333333333258, -1.02535714285705, 6.38380952380896, 5.39600000000195}}},
}};

constexpr CoolerCurve kWater15Low{0.0266666666666708, -0.345714285714365, 1.72761904761884, 9.59400000000127};
constexpr CoolerFit kWaterFit{{
    {{kWater15Low, kWater15Low, {0.028333333333336, -0.36142857142849, 1.77023809523754, 9.56600000000144},
      {-0.0216666666666754, 0.170714285714411, -0.0176190476198315, 11.4420000000017}}},
    {{{0.0683333333333564, -0.902857142857243, 5.31880952380916, 6.73800000000182},
      {0.0525000000000091, -0.77178571428567, 4.90571428571366, 7.58800000000198},
      {0.0566666666666436, -0.827857142857027, 5.16547619047569, 7.29000000000184},
      {0.0866666666666731, -1.03285714285701, 5.65047619047553, 6.94000000000196}}},
}};

constexpr float kCoolInlet = 15;
constexpr float kHotInlet = 35;
constexpr std::array<float, 4> kFitRH{20, 40, 60, 80};

float CurveAt(const CoolerCurve& k, float V)
{
    const double v = V;
    return Sng(k.A * v * v * v + k.B * v * v + k.C * v + k.D);
}

// The reference outlet temperature at fit humidity column h.
float AtHumidity(const CoolerFit& fit, std::size_t h, float tin, float V)
{
    return Interpol(CurveAt(fit[0][h], V), CurveAt(fit[1][h], V), kCoolInlet, kHotInlet, tin);
}

// Correction factors at 20, 40, 60 and 80 % per unit size and rows kind.
struct CorrectionRow {
    std::array<std::uint8_t, 2> sizes; // 0 ends the list
    std::uint8_t rowsKind;
    std::array<float, 4> atRH;
};

constexpr std::array<CorrectionRow, 28> kCorrection{{
    {{6}, 3, {0.928F, 0.858F, 0.688F, 0.578F}},    {{6}, 4, {1.123F, 1.053F, 0.883F, 0.753F}},
    {{6}, 13, {0.933F, 0.853F, 0.733F, 0.633F}},   {{6}, 14, {1.11F, 1.025F, 0.9F, 0.79F}},
    {{7}, 3, {0.928F, 0.858F, 0.688F, 0.578F}},    {{7}, 4, {1.123F, 1.053F, 0.883F, 0.753F}},
    {{7}, 13, {0.964F, 0.884F, 0.764F, 0.664F}},   {{7}, 14, {1.133F, 1.048F, 0.923F, 0.813F}},
    {{8}, 3, {0.945F, 0.875F, 0.705F, 0.595F}},    {{8}, 4, {1.123F, 1.062F, 0.892F, 0.762F}},
    {{8}, 13, {0.987F, 0.907F, 0.787F, 0.687F}},   {{8}, 14, {1.157F, 1.072F, 0.947F, 0.837F}},
    {{12}, 3, {0.92F, 0.85F, 0.68F, 0.57F}},       {{12}, 4, {1.09F, 1.02F, 0.85F, 0.72F}},
    {{12}, 13, {0.94F, 0.86F, 0.74F, 0.64F}},      {{12}, 14, {1.11F, 1.025F, 0.9F, 0.79F}},
    {{20}, 3, {0.895F, 0.825F, 0.655F, 0.545F}},   {{20}, 4, {1.048F, 0.978F, 0.808F, 0.678F}},
    {{20}, 13, {0.933F, 0.853F, 0.733F, 0.633F}},  {{20}, 14, {1.102F, 1.017F, 0.892F, 0.782F}},
    {{25}, 3, {0.853F, 0.783F, 0.613F, 0.503F}},   {{25}, 4, {1.073F, 1.003F, 0.883F, 0.703F}},
    {{25}, 13, {0.909F, 0.829F, 0.709F, 0.609F}},  {{25}, 14, {1.141F, 1.056F, 0.931F, 0.821F}},
    {{30, 35}, 3, {0.895F, 0.825F, 0.655F, 0.545F}},  {{30, 35}, 4, {1.048F, 0.978F, 0.808F, 0.678F}},
    {{30, 35}, 13, {0.909F, 0.829F, 0.709F, 0.609F}}, {{30, 35}, 14, {1.102F, 1.017F, 0.892F, 0.782F}},
}};

const CorrectionRow* CorrectionFor(std::uint8_t size, std::uint8_t rowsKind)
{
    for (const CorrectionRow& r : kCorrection)
        for (std::uint8_t s : r.sizes)
            if (s != 0 && s == size && r.rowsKind == rowsKind) return &r;
    return nullptr;
}

// Apparatus dew point of the coil surface, degC.
constexpr float kFreonDewPoint = 7.0F;
constexpr float kWaterDewPoint = 10.5F;
// Water of a water cooler: 12 degC in, 7 degC out, density 998 kg/m3.
constexpr float kChilledIn = 12;
constexpr float kChilledOut = 7;
constexpr float kChilledDensity = 998;
// A freon cooler using less of its drop than this share is far too large.
constexpr double kFreonMinUse = 0.6;

// Drop, K, of the cooler of the given rows kind: (t1 - T) * factor.
float Drop(const Model& m, float t1, float T, std::uint8_t rowsKind, std::uint8_t& RH1)
{
    return Sng((static_cast<double>(t1) - T) * CoolerCorr(m, rowsKind, RH1));
}

// The drop, K, that brings the inlet t1 to the outlet t2.
float RequiredDrop(float t1, float t2) { return Sng(static_cast<double>(t1) - t2); }

// The drop, K, the cooler's rows give where the reference cooler gives T.
float RowsDrop(const Model& m, bool freon, std::uint8_t rows, float t1, float T, std::uint8_t& RH1)
{
    return Drop(m, t1, T, static_cast<std::uint8_t>((freon ? 10 : 0) + rows), RH1);
}

// Row count of the cooler, 3 or 4; throws CalcError when it fails.
std::uint8_t ChooseRows(Model& m, Prompt& prompt, bool freon, float t1, float t2, float T, std::uint8_t& RH1)
{
    const float required = RequiredDrop(t1, t2);
    const float drop4 = RowsDrop(m, freon, 4, t1, T, RH1);
    if (drop4 < required) throw CalcError("4 rows do not reach");
    const float drop3 = RowsDrop(m, freon, 3, t1, T, RH1);
    const bool three = drop3 >= required;
    if (freon) {
        const float capability = three ? drop3 : drop4;
        if (CheckedDiv(required, capability) < kFreonMinUse) {
            // A run calculates the chain many times and tells it once; each
            // Calculate outside a run tells it.
            if (m.run.RunOnce == 0 || m.run.OversizeWarn == 0)
                prompt.Show(treatment_texts::kCoolerOversized, PromptIcon::Exclamation);
            if (m.run.RunOnce != 0) m.run.OversizeWarn = 1;
            throw CalcError("freon cooler oversized");
        }
    }
    return three ? 3 : 4;
}

} // namespace

float CoolerOutletMoisture(float tA, float t1, float t2, float d1, float I1)
{
    const float dA = d_Diagrama(P_Diagrama(tA), 100);
    const float dS = d_Diagrama(P_Diagrama(t2), 100);
    float d2 = d1; // a coil surface above the inlet dew point cools dry
    if (!(dA > d1)) {
        const float IA = I_Diagrama(dA, tA);
        const double t1d = t1;
        const double t2d = t2;
        const float I2 = Sng(I1 - (t2d - t1d) * CheckedDiv(static_cast<double>(I1) - IA, tA - t1d));
        d2 = Sng(CheckedDiv(I2 - 1.01 * t2d, 2501 + 1.86 * t2d) * 1000);
    }
    return d2 > dS ? dS : d2;
}

bool IsFreonCooler(std::uint8_t kind)
{
    return kind == 9 || kind == 11 || kind == 33 || kind == 35;
}

namespace {

// The reference outlet of Tohlagd for a humidity within the fits' range.
float ReferenceOutlet(float tin, std::uint8_t RH, std::uint8_t kind, float V)
{
    const CoolerFit& fit = IsFreonCooler(kind) ? kFreonFit : kWaterFit;
    const std::size_t upper = RH <= 40 ? 1 : RH <= 60 ? 2 : 3;
    return Interpol(AtHumidity(fit, upper - 1, tin, V), AtHumidity(fit, upper, tin, V), kFitRH[upper - 1],
                    kFitRH[upper], RH);
}

} // namespace

float Tohlagd(Model& m, float tin, std::uint8_t RH, std::uint8_t kind, float V)
{
    m.view.props.ElmCalcCode = 0;
    if (RH < kFitLowRH || RH > kFitHighRH) {
        m.view.props.ElmCalcCode = 2;
        return 0;
    }
    return ReferenceOutlet(tin, RH, kind, V);
}

float CoolerCorr(const Model& m, std::uint8_t rowsKind, std::uint8_t& RH)
{
    RH = std::clamp(RH, kFitLowRH, kFitHighRH);
    const CorrectionRow* row = CorrectionFor(m.unit.SizeNo, rowsKind);
    if (!row) return 0;
    const std::size_t upper = RH <= 40 ? 1 : RH <= 60 ? 2 : 3;
    return Interpol(row->atRH[upper - 1], row->atRH[upper], kFitRH[upper - 1], kFitRH[upper], RH);
}

std::uint8_t CoolerRowsAtFlow(const Model& m, std::uint8_t i, std::uint8_t j, std::uint8_t e, float L)
{
    if (!coil::ValidElement(e) || i < 1 || i >= m.sections.ElmArea.size() || j < 1 || j > 3) return kMostRows;
    const float area = m.sections.ElmArea[i][j];
    if (!(area > 0)) return kMostRows;
    const std::uint8_t kind = m.sections.SecType[i];
    const bool freon = IsFreonCooler(kind);
    const float t1 = m.elements.ElmT1[e], t2 = m.elements.ElmT2[e];
    std::uint8_t RH1 = std::clamp(m.elements.ElmRH1[e], kFitLowRH, kFitHighRH);
    try {
        const float T = ReferenceOutlet(t1, RH1, kind, VelLF(L, area));
        return RowsDrop(m, freon, 3, t1, T, RH1) >= RequiredDrop(t1, t2) ? 3 : kMostRows;
    } catch (const std::exception&) {
        return kMostRows;
    }
}

std::uint8_t CoolerCalc(Model& m, Prompt& prompt, float& t1, float& t2, std::uint8_t kind, std::uint8_t& RH1,
                        std::uint8_t i, std::uint8_t j, std::uint8_t e)
{
    if (!coil::ValidElement(e)) return kCoolerFailed;
    try {
        m.elements.CoilFlg[e] = 0;
        const bool freon = IsFreonCooler(kind);
        // The fits and the correction cover 20..80 %: the inlet is taken at the
        // nearest humidity they cover, as the humidity box allows.
        RH1 = std::clamp(RH1, kFitLowRH, kFitHighRH);
        const float d1 = d_Diagrama(P_Diagrama(t1), RH1);
        const float I1 = I_Diagrama(d1, t1);
        m.elements.ElmI1[e] = coil::Stored(I1, 1);

        const float L = coil::SectionAirFlow(m, i);
        const float T = Tohlagd(m, t1, RH1, kind, coil::FaceVelocity(m, i, j));
        const std::uint8_t rows = std::max(ChooseRows(m, prompt, freon, t1, t2, T, RH1), m.elements.RowsAtLeast[e]);
        m.view.props.Text13.Text = std::to_string(rows);

        const float d2 = CoolerOutletMoisture(freon ? kFreonDewPoint : kWaterDewPoint, t1, t2, d1, I1);
        m.elements.ElmRH2[e] = ByteOf(RhFromMoisture(d2, P_Diagrama(t2)));
        const float I2 = I_Diagrama(d_Diagrama(P_Diagrama(t2), m.elements.ElmRH2[e]), t2);

        const float Q = QRaschetI(coil::PerSecond(L), I1, I2, t1, t2);
        m.elements.CoilQ[e] = coil::Stored(Qcor(coil::PerSecond(L), t1, t2, Q), 1);
        if (m.elements.CoilQ[e] < 0) throw CalcError("negative capacity");
        if (freon) {
            m.elements.CoilDPw[e] = dPchart(m, prompt, "C2", rows, 0, e);
            return rows;
        }
        m.elements.CoilGw[e] = coil::Stored(GRaschet(m.elements.CoilQ[e], kChilledIn, kChilledOut, kChilledDensity), 2);
        if (m.elements.CoilGw[e] <= 0) throw CalcError("no water flow");
        m.elements.CoilDPw[e] = coil::Stored(dPchart(m, prompt, "C1", rows, m.elements.CoilGw[e], e), 1);
        m.elements.CoilRes4[e] = coil::ValveCoefficient(m.elements.CoilGw[e], m.elements.CoilDPw[e]);
        return rows;
    } catch (const std::exception&) {
        coil::Fail(m, e, kFailedFlag);
        return kCoolerFailed;
    }
}

} // namespace qo
