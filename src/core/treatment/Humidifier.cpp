#include "treatment/Humidifier.h"

#include <algorithm>

#include "treatment/ChainHelpers.h"
#include "treatment/ChainMessages.h"
#include "treatment/Psychrometrics.h"

namespace qo {

namespace {

constexpr int kWetBulbSteps = 1001;
constexpr int kHumidificationPasses = 6;

// The first heating lowers its outlet by 1 K per pass without a second
// heating, by 0.2 K with one.
constexpr float kStepAlone = 1.0f;
constexpr float kStepWithSecond = 0.2f;

// Adiabatic efficiency, %, at face velocity v (m/s), at most 95.
float AdiabaticEfficiency(float v)
{
    const double fit = 2.2386375846 * v * v - 19.2679434834 * v + 120.7491753519;
    return std::min(StoredAsShown(fit, 1), 95.0f);
}

// Links the heaters ("N1") chosen in the two heating lists: the first
// heating's outlet becomes the humidifier's inlet and gets the process inlet
// air (in effect from the next pass); the tags keep the heaters' slots.
void LinkHeaters(Model& m, std::uint8_t i, std::uint8_t slot, std::uint8_t e)
{
    for (int k = 1; k <= m.sections.NSec; ++k) {
        const std::string position = PositionText(k);
        for (int s = 1; s <= m.sections.SecNElm[k]; ++s) {
            if (m.sections.ElmName[k][s] != "N1") continue;
            if (m.view.props.Combo9.SelectedText() == position) {
                const std::uint8_t h1 = m.sections.ElmNo[k][s];
                m.elements.ElmT1[e] = m.elements.ElmT2[h1];
                m.elements.ElmRH1[e] = m.elements.ElmRH2[h1];
                m.sections.ElmUser[i][slot] = 1;
                m.elements.ElmT1[h1] = static_cast<float>(Val(m.view.props.Text25));
                m.elements.ElmRH1[h1] = CByte(Val(m.view.props.Text24));
                m.sections.ElmUser[k][s] = 1;
                m.view.props.Combo9.Tag = std::to_string(s);
            }
            if (m.view.props.Combo10.SelectedText() == position) m.view.props.Combo10.Tag = std::to_string(s);
        }
    }
}

// Wet-bulb temperature, degC, of air of enthalpy I1 (kJ/kg), searched down
// from t1 + 2 in steps of 0.05 K; 10 when the search ends below 1 degC.
float WetBulb(float t1, float I1)
{
    float t = t1 + 2;
    float tw = 0;
    for (int n = 0; n < kWetBulbSteps; ++n) {
        const float dSat = d_Diagrama(P_Diagrama(t), 100);
        tw = static_cast<float>(I1 - 2.5 * dSat);
        if (t <= tw) break;
        t -= 0.05f;
    }
    return tw < 1 ? 10.0f : tw;
}

// A heater chosen in a heating list: the element in slot Tag of the section
// whose position the list shows; 0 when there is none.
std::uint8_t ChosenHeater(const Model& m, const ListControl& list, int& position, int& slot)
{
    position = static_cast<int>(Val(list.SelectedText()));
    slot = static_cast<int>(Val(list.Tag));
    if (position < 1 || position >= static_cast<int>(m.sections.ElmNo.size()) || slot < 1 || slot > 3) return 0;
    return m.sections.ElmNo[position][slot];
}

} // namespace

HumidifierOutcome SprayHumidifier(Model& m, Prompt& prompt, std::uint8_t i, std::uint8_t slot, std::uint8_t e,
                                  bool directDrive)
{
    // 1.
    m.elements.ElmEff[e] = AdiabaticEfficiency(FaceVelocity(m.circuits.AirFlow[0], m.sections.AreaFan));
    // 2.
    if (m.view.props.Check4 == 0) return HumidifierOutcome::Done;
    // 3.
    LinkHeaters(m, i, slot, e);
    // 4. Inlet air without moisture: the humidifier has nothing to work on.
    const float t1 = m.elements.ElmT1[e];
    const float d1 = d_Diagrama(P_Diagrama(t1), m.elements.ElmRH1[e]);
    // It ends the chain and is reported like any element failure, so that the
    // calculation is not taken as complete.
    if (d1 == 0) {
        if (!directDrive) {
            if (m.run.dPWarn == 0) ShowChainMessage(prompt, ChainTextOf(m, chain_text::HumidifierInletDry));
            m.run.dPWarn = 1;
            m.run.ElmCalcRun = 0;
        }
        return HumidifierOutcome::InletDry;
    }
    // 5. The process keeps the enthalpy.
    const float I1 = I_Diagrama(d1, t1);
    m.elements.ElmI1[e] = I1;
    m.elements.ElmI2[e] = I1;
    // 6., 7.
    const float tw = WetBulb(t1, I1);
    m.elements.ElmT2[e] = StoredAsShown(t1 - (t1 - tw) * m.elements.ElmEff[e] / 100, 1);
    const float t2 = m.elements.ElmT2[e];
    // 8.
    float d2 = static_cast<float>((m.elements.ElmI2[e] - 1.01 * t2) / (2501 + 1.86 * t2) * 1000);
    if (d2 < 0) d2 = 0.01f;
    // 9.
    m.elements.ElmRH2[e] = static_cast<std::uint8_t>(std::min(RhFromMoisture(d2, P_Diagrama(t2)), 97.0));
    // 10. Water consumption, kg/h.
    const float rho = RoAir((t1 + t2) / 2);
    m.view.props.Label107.Text = Format(static_cast<double>(d2 - d1) * m.circuits.AirFlow[0] * rho / 1000, 0);
    // 11.
    if (t2 < 3 && !directDrive) {
        ShowChainMessage(prompt, ChainTextOf(m, chain_text::HumidifierTooCold));
        m.run.ElmCalcRun = 0;
    }
    return HumidifierOutcome::Done;
}

void AutomaticHumidification(Model& m, const std::function<bool()>& rerun)
{
    auto& prop = m.view.props;
    for (int pass = 0; pass < kHumidificationPasses; ++pass) {
        int pos1 = 0, slot1 = 0;
        const std::uint8_t h1 = ChosenHeater(m, prop.Combo9, pos1, slot1);
        const std::uint8_t hum = m.sections.ElmNo[m.sections.PosHum][1];
        const float target = static_cast<float>(Val(prop.Text27));
        const bool second = prop.Combo10.ListIndex > 0;
        int pos2 = 0, slot2 = 0;
        const std::uint8_t h2 = second ? ChosenHeater(m, prop.Combo10, pos2, slot2) : 0;
        // A chosen heating that the chain has not linked cannot be adjusted.
        if (h1 == 0 || hum == 0 || (second && h2 == 0)) {
            m.run.ElmCalcRun = 0;
            break;
        }
        if (!second) {
            if (target <= m.elements.ElmRH2[hum]) break;
            if (m.elements.ElmT2[h1] - 1 <= 5 || m.elements.ElmT2[h1] <= m.elements.ElmT1[h1]) {
                m.run.ElmCalcRun = 0;
                break;
            }
            m.elements.ElmT2[h1] -= kStepAlone;
        } else {
            if (m.elements.ElmT1[h2] + 3 <= m.elements.ElmT2[h2] && target > m.elements.ElmRH2[h2]) break;
            m.elements.ElmT2[h1] = StoredAsShown(m.elements.ElmT2[h1] - kStepWithSecond, 1);
        }
        prop.HumPreheatSet = 1;
        m.sections.ElmUser[pos1][slot1] = 1;
        if (second) prop.HumRerun2 = 1;
        if (!rerun()) {
            m.run.ElmCalcRun = 0;
            break;
        }
        if (m.elements.CoilFlg[h1] == 1 || (second && m.elements.CoilFlg[h2] == 1)) {
            m.run.ElmCalcRun = 0;
            break;
        }
    }
    prop.HumRerun2 = 0;
    prop.HumPreheatSet = 0;
}

} // namespace qo
