#include "treatment/HeatRecoveryChain.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "treatment/ChainHelpers.h"
#include "treatment/CoilElement.h"
#include "treatment/ElementResults.h"
#include "treatment/HeatRecovery.h"
#include "treatment/Psychrometrics.h"

namespace qo {

namespace {

enum class RecoveryModel { A, B, C };

RecoveryModel ModelOf(std::uint8_t code)
{
    if (code == 44) return RecoveryModel::B;
    if (code == 55 || code == 56) return RecoveryModel::C;
    return RecoveryModel::A;
}

// --- Model A (plate recuperators 42, 43) ---

// Corner of the condition factor: an efficiency (%) polynomial in the
// exhaust humidity phi (%), coefficients from phi^6 down to the constant.
struct Corner {
    float t1, t2; // outdoor and exhaust temperature, degC
    std::array<double, 7> c;
};

const std::array<Corner, 11>& CornersA()
{
    static const std::array<Corner, 11> table{{
        {-30, 10, {1.686e-9, -6.34284e-7, 9.3989497e-5, -0.006870987676, 0.250379088495, -3.84615437489, 66.747268513086}},
        {-30, 25, {0, 0, -1.207928e-6, 0.00033786306, -0.03406417829, 1.457311105986, 34.724516634914}},
        {-30, 40, {-7.67e-10, 3.01265e-7, -4.7581426e-5, 0.003844023716, -0.166538863356, 3.65128676304, 25.497588959068}},
        {-15, 10, {-3.442e-9, 1.18609e-6, -0.000157308969, 0.009986168974, -0.306956764133, 4.26405033606, 26.329946743632}},
        {-15, 15, {-3.077e-9, 1.002841e-6, -0.000123855646, 0.007141523549, -0.191392526275, 2.256777368518, 37.770118306934}},
        {-15, 25, {0, -9.5341e-8, 2.8065527e-5, -0.003028823499, 0.142561604642, -2.543781393561, 61.306758968639}},
        {-15, 40, {2.677e-9, -9.07808e-7, 0.000119277666, -0.007563728615, 0.230626562923, -2.695059354668, 57.30615262486}},
        {0, 10, {0, 0, -2.540046e-6, 0.00054926266, -0.037003585014, 0.917486384795, 40.331009676713}},
        {0, 15, {0, 5.138e-8, -1.6234877e-5, 0.001814993305, -0.084871243122, 1.629433059942, 37.147991225121}},
        {0, 25, {0, 7.5598e-8, -1.8857126e-5, 0.001590400326, -0.050952511175, 0.61422075834, 44.99353489705}},
        {0, 40, {0, -9.1156e-8, 2.7346558e-5, -0.003024362143, 0.147084137919, -2.753699298852, 63.394117647944}},
    }};
    return table;
}

// Condition factor K (an efficiency in %) for outdoor air t1 <= 0 degC: at
// each of the two outdoor corners along the exhaust temperature, then along
// the outdoor temperature (extended below -30). Outdoor air above 0 degC
// takes the corners at 0 degC, and an exhaust temperature outside 10..40
// degC the nearest corners.
float ConditionFactorA(float t1, float t2, std::uint8_t phi)
{
    t1 = std::min(t1, 0.0f);
    t2 = std::clamp(t2, 10.0f, 40.0f);
    const bool cold = t1 < -15;
    const float outLo = cold ? -30.0f : -15.0f;
    const float outHi = cold ? -15.0f : 0.0f;
    float exLo = 25, exHi = 40;
    if (cold) {
        if (t2 <= 25) exLo = 10, exHi = 25;
    } else if (t2 <= 15) {
        exLo = 10, exHi = 15;
    } else if (t2 <= 25) {
        exLo = 15, exHi = 25;
    }
    const auto along = [&](float out) {
        return Interpol(PlateRecuperatorNode(out, exLo, phi), PlateRecuperatorNode(out, exHi, phi), exLo, exHi, t2);
    };
    return Interpol(along(outLo), along(outHi), outLo, outHi, t1);
}

// Raw factor F of model A (before the size factor).
double RawA(const Model& m, double r, double v, std::uint8_t e)
{
    const double fr = 0.152366259120299 * r * r * r - 0.737911464785684 * r * r + 1.43753479587873 * r
        + 0.148452296173734;
    const double kv = -0.003124389768 * v * v * v + 0.032136580467 * v * v - 0.132535498089 * v + 1.21554104946;
    return fr * kv * ConditionFactorA(m.elements.ElmT1[e], m.elements.ElmT2[e], m.elements.ElmRH2[e]);
}

// --- Model B (rotary regenerator 44) ---

double RawB(const Model& m, double r, double v)
{
    const double fr = -0.0827943101430719 * std::pow(r, 4) + 0.654538851837278 * std::pow(r, 3)
        - 1.89864925898384 * r * r + 2.55465927831899 * r - 0.22791350165081;
    const double ev = 0.0303030303030027 * std::pow(v, 4) - 0.450505050506763 * std::pow(v, 3)
        + 2.95909090910754 * v * v - 14.5040404040847 * v + 100.566666666697;
    double F = ev * fr;
    if (m.unit.SizeNo != 25) F *= 0.985;
    return F;
}

// --- Model C (plate recuperators 55, 56) ---

// Velocity factor; above 5 m/s it keeps its value at 5 m/s.
float VelocityFactorC(float v)
{
    if (v < 1) return 1.06f;
    if (v <= 3) return Interpol(1.06f, 1.02f, 1, 3, v);
    if (v <= 4) return Interpol(1.02f, 1.0f, 3, 4, v);
    if (v <= 4.38f) return 1.0f;
    if (v <= 5) return Interpol(1.0f, 0.98f, 4.38f, 5, v);
    return 0.98f;
}

double SizeFactorC(std::uint8_t sizeNo)
{
    switch (sizeNo) {
    case 7: return 0.94;
    case 12: return 1.04;
    case 20: return 1.14;
    case 25: return 1.16;
    default: return 1;
    }
}

double RawC(const Model& m, double r, std::uint8_t e)
{
    const double fr = 0.287273096501 * r * r * r - 1.259371503789 * r * r + 1.89872702511 * r + 0.078231222512;
    float E = 0;
    KPDrecH(m.elements.ElmT1[e], m.elements.ElmT2[e], m.elements.ElmRH2[e], E);
    return E * fr;
}

} // namespace

float PlateRecuperatorNode(float t1, float t2, std::uint8_t phi)
{
    for (const auto& corner : CornersA()) {
        if (corner.t1 != t1 || corner.t2 != t2) continue;
        double sum = 0;
        for (int k = 0; k < 7; ++k) sum += corner.c[k] * std::pow(static_cast<double>(phi), 6 - k);
        return static_cast<float>(sum);
    }
    return 0;
}

std::uint8_t HeatRecovery(Model& m, std::uint8_t i, std::uint8_t e)
{
    const RecoveryModel model = ModelOf(m.sections.SecType[i]);
    // 1. Flow ratio of the entered flows and supply face velocity.
    const float supplyIn = m.circuits.AirFlowIn[0];
    const float r = supplyIn == 0 ? 0.0f : m.circuits.AirFlowIn[1] / supplyIn; // no supply flow: out of range
    const float supplyFlow = coil::CircuitAirFlow(m, 0);
    const float v = FaceVelocity(supplyFlow, m.sections.ElmArea[i][1]);
    // 2.
    if (r < 0.66 || r > 1.5 || (model == RecoveryModel::C && m.elements.ElmT2[e] <= 10)) return kRecoveryFailed;
    // 3. Efficiency, capped per model.
    double F = 0, E = 0, cap = 75;
    switch (model) {
    case RecoveryModel::A:
        F = RawA(m, r, v, e);
        E = (m.unit.SizeNo == 6 ? 0.87 : 1.0) * F * 0.985;
        break;
    case RecoveryModel::B:
        F = RawB(m, r, v);
        E = F;
        cap = 90;
        break;
    case RecoveryModel::C:
        F = RawC(m, r, e);
        E = VelocityFactorC(v) * SizeFactorC(m.unit.SizeNo) * F;
        break;
    }
    m.elements.ElmEff[e] = StoredAsShown(E, 1);
    if (m.elements.ElmEff[e] > cap) m.elements.ElmEff[e] = static_cast<float>(cap);
    // 4., 5. Supply air after the section, carried to a later heater.
    m.view.props.Label87.Text = SingleText(m.elements.ElmEff[e]);
    m.elements.ElmTw1[e] = StoredAsShown((m.elements.ElmT2[e] - m.elements.ElmT1[e]) * m.elements.ElmEff[e] / 100 + m.elements.ElmT1[e], 1);
    m.view.props.TCarry = m.elements.ElmTw1[e];
    m.view.props.Label27.Text = SingleText(m.elements.ElmTw1[e]);
    // 6. Heat transferred: what the supply air gains at the flow it works at.
    const double Q = QRaschet(supplyFlow / 3600, m.view.props.TCarry, m.elements.ElmT1[e]);
    m.view.props.Label62.Text = Format(Q, 1);
    // 7.
    return F == 0 ? kRecoveryFailed : 0;
}

} // namespace qo
