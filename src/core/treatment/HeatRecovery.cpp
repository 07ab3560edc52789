#include "treatment/HeatRecovery.h"

#include <array>
#include <optional>

#include "treatment/Psychrometrics.h"
#include "treatment/TreatmentTexts.h"

namespace qo {

namespace {

// Fitted efficiency curve at one node of the grid: a polynomial of the
// exhaust humidity below 70 %, a constant from 70 % on.
struct NodeCurve {
    float outdoor; // degC
    float exhaust; // degC
    std::array<double, 7> c; // coefficients of phi^0 .. phi^6
    float high;    // efficiency at phi >= 70, %
};

constexpr std::array<NodeCurve, 11> kNodes{{
    {-30, 10, {33.286713430013, 2.747932974091, -0.236192813677, 0.009585132091, -0.000196843164, 1.999841e-6, -7.981e-9}, 52},
    {-30, 25, {48.983016982948, -0.683913145674, 0.03350678733, -0.000479638009, 2.385849e-6, 0, 0}, 58},
    {-30, 40, {53.076923235584, -1.741526274961, 0.121407482885, -0.003283076055, 4.4386229e-5, -2.76891e-7, 5.5e-10}, 65},
    {-15, 10, {45.454545582382, -0.076073243764, 0.002269214081, 0.000183642208, -1.2409039e-5, 2.45614e-7, -1.514e-9}, 51},
    {-15, 15, {49.979021103456, -1.210463068072, 0.108741561846, -0.00461993656, 9.7797094e-5, -9.79122e-7, 3.715e-9}, 53},
    {-15, 25, {38.664335667686, 1.342911010379, -0.098147195937, 0.0030618744, -4.0545729e-5, 1.96078e-7, 0}, 58},
    {-15, 40, {39.96503513181, 1.41596035363, -0.143159955988, 0.006406969185, -0.000130827446, 1.26157e-6, -4.678e-9}, 64},
    {0, 10, {45, 0, 0, 0, 0, 0, 0}, 45},
    {0, 15, {43.15384615663, 0.396742081299, -0.03035067873, 0.001050904977, -1.6742081e-5, 9.9548e-8, 0}, 48},
    {0, 25, {50.692307695259, -1.199948580977, 0.088989441934, -0.002933463595, 4.3219526e-5, -2.26244e-7, 0}, 54},
    {0, 40, {34.461538465166, 2.075509392364, -0.138032702586, 0.003855992047, -4.5125463e-5, 1.90045e-7, 0}, 62},
}};

struct Band {
    float low, high;
};

// Outdoor bands and, per band, the exhaust bands tried in order.
constexpr Band kColdBand{-30, -15};
constexpr Band kMildBand{-15, 0};
constexpr std::array<Band, 2> kColdExhaust{{{10, 25}, {25, 40}}};
constexpr std::array<Band, 3> kMildExhaust{{{10, 15}, {15, 25}, {25, 40}}};

float NodeValue(float outdoor, float exhaust, std::uint8_t phi)
{
    for (const NodeCurve& n : kNodes) {
        if (n.outdoor != outdoor || n.exhaust != exhaust) continue;
        if (phi >= 70) return n.high;
        double sum = 0;
        double power = 1;
        for (double c : n.c) {
            sum += c * power;
            power *= phi;
        }
        return static_cast<float>(sum);
    }
    return 0; // every band corner is a node
}

template <std::size_t N>
std::optional<Band> ExhaustBand(const std::array<Band, N>& bands, float tExh)
{
    for (const Band& b : bands)
        if (tExh >= b.low && tExh <= b.high) return b;
    return std::nullopt;
}

// The efficiency along the exhaust band at one outdoor node.
float AlongExhaust(float outdoor, Band exh, float tExh, std::uint8_t phi)
{
    return Interpol(NodeValue(outdoor, exh.low, phi), NodeValue(outdoor, exh.high, phi), exh.low, exh.high, tExh);
}

} // namespace

void KPDrecH(float tOut, float tExh, std::uint8_t phi, float& E)
{
    E = 0;
    if (!(tOut <= 0)) return; // above 0 degC (or no temperature at all): outside the grid
    const Band out = tOut < -15 ? kColdBand : kMildBand;
    const std::optional<Band> exh = tOut < -15 ? ExhaustBand(kColdExhaust, tExh) : ExhaustBand(kMildExhaust, tExh);
    if (!exh) return;
    E = Interpol(AlongExhaust(out.low, *exh, tExh, phi), AlongExhaust(out.high, *exh, tExh, phi), out.low, out.high,
                 tOut);
}

void MsgRecupErr(const Model& m, Prompt& prompt)
{
    prompt.Show(treatment_texts::kRecuperatorError.In(m.unit.LangEng), PromptIcon::Exclamation);
}

} // namespace qo
