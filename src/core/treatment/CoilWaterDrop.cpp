/*
 * Gives a coil's water-side pressure drop, in kPa, at water flow G. dPchart reads a catalogue row
 * of the unit's size, the coil model and its row count, evaluates that row's polynomial, and
 * records the coil's connections. dPwwn evaluates a fixed per-model polynomial of the duct-line
 * coils. Each result is raised to its own floor. Only dPchart caps it: above 80 kPa it warns once
 * through dPWarn, a flag the chain's failure reports also set, and it returns 0.
 */
#include "treatment/CoilWaterDrop.h"

#include <array>
#include <vector>

#include "numbers/Polynomial.h"
#include "platform/CatalogueColumns.h"
#include "platform/CatalogueScan.h"
#include "program/MsgWork.h"
#include "treatment/ChainMessages.h"

namespace qo {

namespace {

// Floor of dPchart; dPwwn uses a floor of 0.01 instead.
constexpr float kMinDrop = 0.1f;  // kPa
// Ceiling of dPchart only. A larger drop is replaced by 0, not by this value.
constexpr float kMaxDrop = 80.0f; // kPa

// Coefficients of the water-flow polynomials of the duct-line coil models,
// from G^0 upwards.
struct CoilPolynomial {
    std::uint8_t model;
    std::vector<double> c;
};

// Built once on the first call. Model numbers run 1 to 20 and 31 to 34, and the lists hold from 3
// to 7 coefficients.
const std::array<CoilPolynomial, 24>& ChannelCoils()
{
    static const std::array<CoilPolynomial, 24> table{{
        {1, {0.00154878218603471, 8.39277771615889, -24.1747834787238, 30.1600064309313, 140.684860674664, -173.420735659077}},
        {2, {0.000284406505784318, 4.86176689050626, -11.5704766772687, 16.6803606934845, 1.90597691386938, -10.4332921206951, 3.82963485922664}},
        {3, {-0.00158258305884829, 4.3815712277792, -10.3854769484605, 15.3050939036184, -7.03337337155244, 1.08001497855003}},
        {4, {-0.00214333135181732, 5.64352691595559, -18.592873803107, 29.7255631852895, -20.1378879337571, 6.64190430589951, -0.874246296094498}},
        {5, {0.00584072538231339, 2.78614816762274, -3.64712368248729, 5.94165264331969, -2.57585928958724, 0.393352813898673}},
        {6, {0.00651248034034779, 2.08559796635382, -0.77163556261803, 2.37633694004035, -1.02650088594237, 0.146163054764656}},
        {7, {-0.0514398779178009, -0.287771423601953, 5.53544376947684, -3.57999443176959, 1.131429164172, -0.120740296973054}},
        {8, {-0.084227993397235, -0.146603999979561, 1.84049186373886, -0.0948413344012806, -0.0302418372693865, 0.00470427350262526}},
        {9, {-0.0600391044663411, -1.0121498661465, 3.70500070170965, -0.885728644985647, 0.117066153492488, -0.00598330856439588}},
        {10, {0.159558305168616, 0.0762705453732337, 0.718429483167824}},
        {11, {0.00359317303036732, 15.9600363181671, -37.6817372189834, 38.5336299613118, 147.331641340628, -148.864058738574}},
        {12, {-0.0393108421741317, 11.233898470964, -55.9806475442601, 137.129967137705, -128.895417013438, 42.8491816487513}},
        {13, {0.0318499068123401, 3.256493141409, 8.04656279995106, -12.6297937105409, 8.4150063417037, -1.290637748054}},
        {14, {0.0639627352868501, 4.71490801530308, -2.3275703258696, 1.3827097172616, 0.269889725765097, -0.0569574858491251}},
        {15, {0.0135504810441489, 5.29824897536309, -5.6848474467406, 7.59129295463208, -2.69755803870794, 0.337653373202556}},
        {16, {0.0151089561923072, 3.96605514727707, -1.20276438078145, 3.03610307729105, -1.07499882795673, 0.125466112726826}},
        {17, {-0.221514777849734, 1.16455454942479, 5.3260899464367, -2.41523208528815, 0.617475144354103, -0.0520275200599372}},
        {18, {-0.127239412933704, 0.00960411231790204, 5.85124384806841, -1.73911596239486, 0.249958679509291, -0.0119874605680366}},
        {19, {0.122968948287962, 1.88458432456537, -1.69206439885602, 1.24875898177925, -0.182876289094565, 0.00973932479556083}},
        {20, {-0.151595950720207, 4.79033135439295, -3.4121272266184, 1.10413292011458, -0.0790990360295325}},
        {31, {-0.00212712583435604, 0.212977448275979, 36.5252543308197, -23.8909807573946}},
        {32, {0.000491408881138966, 2.07443545875594, 27.5996142588956, -1.50979102156634}},
        {33, {-0.00545689586118669, 3.10052450104376, 35.5136486598858, -4.70562881520891}},
        {34, {-0.00819956504946617, 2.26173182028788, 16.7166013181777, -1.31528597311717}},
    }};
    return table;
}

} // namespace

float dPchart(Model& m, Prompt& prompt, const std::string& model, std::uint8_t rows, float G, std::uint8_t e)
{
    float dp = 0;
    // The callback runs for the first row that matches all three fields. If no row matches, dp
    // stays 0 and is raised to kMinDrop below.
    ScanFirst(m.catalogue.RsTeplo.get(), coil_column::kRowCounter,
              {{coil_column::kSize, static_cast<int>(m.unit.SizeNo)}, {coil_column::kModel, model},
               {coil_column::kRows, static_cast<int>(rows)}},
              [&](const Recordset& rs) {
                  // From the coefficient of G^4 down to the constant; an empty field reads as 0.
                  const int terms = coil_column::kConstantTerm - coil_column::kQuarticTerm + 1;
                  dp = static_cast<float>(DescendingRowPolynomial(rs, coil_column::kQuarticTerm, terms, G));
                  // Connections are stored only for an element number within the arrays, so an
                  // out-of-range e still yields a drop.
                  if (e >= 1 && e <= kMaxElements) {
                      m.elements.ElmConn1[e] = FieldText(rs, coil_column::kConnection1);
                      m.elements.ElmConn2[e] = FieldText(rs, coil_column::kConnection2);
                  }
              });
    // A polynomial near G = 0 can come out tiny or negative; this clamp keeps the drop positive.
    if (dp < kMinDrop) dp = kMinDrop;
    if (dp > kMaxDrop) {
        // Only the first drop over the limit in a run shows the message. A run where dPWarn is
        // already 1, whether from this check or from an element failure, stays silent but still
        // gets 0 and MsgWork.
        if (m.run.dPWarn == 0) {
            ShowChainMessage(prompt, ChainTextOf(m, chain_text::WaterDropTooHigh));
            m.run.dPWarn = 1;
        }
        dp = 0;
        MsgWork(m, 2);
    }
    return dp;
}

float dPwwn(float G, std::uint8_t model)
{
    double dp = 0;
    // A linear search taking the first entry of the model. For a model not in the table, dp stays
    // 0 and the result is 0.01.
    for (const auto& coil : ChannelCoils()) {
        if (coil.model != model) continue;
        // Coefficients run from G^0 upward. Model 10 at G = 1 gives 0.1596 + 0.0763 + 0.7184 ≈
        // 0.954 kPa.
        dp = Polynomial(static_cast<int>(coil.c.size()), [&coil](int k) { return coil.c[static_cast<std::size_t>(k)]; }, G);
        break;
    }
    const float result = static_cast<float>(dp);
    // Model 7 at G = 0 gives its negative constant, about −0.051, which this floor turns into
    // 0.01.
    return result < 0.01f ? 0.01f : result;
}

} // namespace qo
