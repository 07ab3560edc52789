#include "properties/CompactElements.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "model/AirHelpers.h"
#include "model/SectionCodes.h"
#include "model/Settings.h"
#include "numbers/Numbers.h"
#include "numbers/Polynomial.h"
#include "program/MsgWork.h"
#include "properties/CompactRecovery.h"
#include "texts/LangText.h"
#include "treatment/CalcError.h"
#include "treatment/ChannelCooler.h"
#include "treatment/CoilElement.h"
#include "treatment/CoilWaterDrop.h"
#include "treatment/ElementDefaults.h"
#include "treatment/HeatRecovery.h"
#include "treatment/Psychrometrics.h"
#include "treatment/WaterHeater.h"
#include "unit/ElementPressureDrops.h"

namespace qo {
namespace {

constexpr std::uint8_t kRecoveryImpossible = 6; // heat recovery impossible with the entered air flows

constexpr LangText kCoilError{"Ошибка в расчёте параметров теплообменников. Проверьте данные!", "Coil error. Check data!"};
constexpr LangText kExhaustTooCold{"Температура уходящего воздуха должна быть больше 10 градусов",
                                   "The temperature of outside air must be grater than 10 degrees"};
constexpr LangText kFlowRatio{
    "Измените параметры рекуператора/регенератора и проверьте соотношения расходов притока и вытяжки !",
    "Change recuperator/regenerator properties and check flow (S/E) ratio!"};

// Power steps of the electric heaters by compact size 1..8, kW.
const std::array<std::vector<float>, 9> kHeaterSteps{{{}, {7.5f, 15, 22.5f}, {7.5f, 15, 22.5f}, {15, 22.5f, 30},
                                                      {15, 22.5f, 30}, {15, 30, 45, 60}, {15, 30, 45, 60},
                                                      {30, 45, 60}, {45, 60}}};

const std::vector<float>& HeaterSteps(std::uint8_t size)
{
    static const std::vector<float> none;
    return size < kHeaterSteps.size() ? kHeaterSteps[size] : none;
}

enum class Kind { None, WaterHeater, ElectricHeater, WaterCooler, FreonCooler, Regenerator, Recuperator, Plate, Mixing };

Kind KindOf(std::uint8_t code)
{
    if (section::kMixingCodes.Contains(code)) return Kind::Mixing;
    switch (code) {
    case 1: case 12: return Kind::WaterHeater;
    case 48: return Kind::ElectricHeater;
    case 10: return Kind::WaterCooler;
    case 11: return Kind::FreonCooler;
    case 44: return Kind::Regenerator;
    case 42: case 43: return Kind::Recuperator;
    case 54: case 55: return Kind::Plate;
    default: return Kind::None;
    }
}

// The element a section's calculation works on: the water heater of a supply
// block (code 1) in its second slot, every other element in the first.
std::uint8_t CalculatedElement(const SectionList& s, std::uint8_t sec) { return s.ElmNo[sec][s.SecType[sec] == 1 ? 2 : 1]; }

// The temperatures an element calculation takes, degC: far beyond what the
// boxes allow, yet every result and message built from them stays a number
// the program can show.
constexpr float kLowestTemperature = -100, kHighestTemperature = 200;

bool TemperatureFits(float t) { return t >= kLowestTemperature && t <= kHighestTemperature; }

// A value through the text format of `decimals` places and back.
float Stored(double v, int decimals) { return static_cast<float>(RoundFormat(Finite(v), decimals)); }

struct Problem {};

class CompactElement {
public:
    CompactElement(Model& m, Prompt& prompt, std::uint8_t sec) : m_(m), prompt_(prompt), el_(m.elements), sec_(sec) {}

    void Run()
    {
        const SectionList& s = m_.sections;
        if (m_.run.FileLoad == 1) return;
        code_ = s.SecType[sec_];
        if (s.NSec < 2 && code_ != 1) return;
        const std::uint8_t side = m_.circuits.CurSide;
        L_ = CompactWorkingFlow(m_, side);
        e_ = CalculatedElement(s, sec_);
        if (s.SecSide[sec_] != side || e_ == 0 || (m_.run.InCalc == 1 && !ResultsValid(m_))) return;
        const float area = s.ElmArea[sec_][1];
        V_ = area == 0 ? 0.0f : VelLF(L_, area);
        ElmtDefaults(m_, prompt_);
        // The element is worked out anew: no failure of an earlier
        // calculation, at another flow, stays with it.
        m_.sections.SecFlagK[sec_] = 0;
        el_.CoilFlg[e_] = 0;
        el_.ChainWorked = true;
        try {
            Calculate();
        } catch (const Problem&) {
            Failed();
        } catch (const CalcError&) {
            Failed();
        }
    }

private:
    void Calculate()
    {
        CheckTemperatures();
        switch (KindOf(code_)) {
        case Kind::WaterHeater: WaterHeater(); break;
        case Kind::ElectricHeater: ElectricHeater(); break;
        case Kind::WaterCooler: WaterCooler(); break;
        case Kind::FreonCooler: FreonCooler(); break;
        case Kind::Regenerator: Regenerator(); break;
        case Kind::Recuperator: Recuperator(); break;
        case Kind::Plate: Plate(); break;
        case Kind::Mixing: Mixing(); break;
        case Kind::None: break;
        }
    }

    // The element's temperatures (the water's for a water coil) are checked
    // before anything is computed or converted from them; a cooler whose
    // outlet lies above its inlet would warm the air and is refused too.
    void CheckTemperatures()
    {
        const Kind kind = KindOf(code_);
        const bool water = kind == Kind::WaterHeater || kind == Kind::WaterCooler;
        const bool cooler = kind == Kind::WaterCooler || kind == Kind::FreonCooler;
        bool fits = !cooler || coil::CoolerDemandFits(el_.ElmT1[e_], el_.ElmT2[e_]);
        for (float t : {el_.ElmT1[e_], el_.ElmT2[e_], water ? el_.ElmTw1[e_] : 0.0f, water ? el_.ElmTw2[e_] : 0.0f})
            fits = fits && TemperatureFits(t);
        if (!fits) RefuseTemperatures();
    }

    // A heater asked to cool the air, from its entered inlet or from the one
    // carried over from a heat recovery or a mixing.
    void CheckHeaterDemand()
    {
        if (!coil::HeaterDemandFits(t1_, el_.ElmT2[e_])) RefuseTemperatures();
    }

    [[noreturn]] void RefuseTemperatures()
    {
        temperaturesRefused_ = true;
        el_.CoilQ[e_] = 0;
        throw Problem{};
    }

    float Flow() const { return L_ / 3600; }

    // The supply temperature after the heat recovery or the mixing, taken as
    // the heater's inlet when the settings ask for it.
    void CarryOver()
    {
        if (!Settings(m_.view.settings).CarryRecoveryOutlet()) return;
        const SectionList& s = m_.sections;
        const bool afterRecovery = s.SecShift[sec_] == 1 && s.SecStream[sec_] == 0 && s.PosRec != 0;
        const bool afterMixing = s.PosMix != 0 && s.PosMix < sec_ && s.TwoTier == 0;
        for (bool take : {afterRecovery, afterMixing}) {
            if (!take) continue;
            el_.ElmT1[e_] = m_.view.props.TCarry;
            m_.sections.ElmUser[sec_][1] = 1;
        }
    }

    void WaterHeater()
    {
        CarryOver();
        t1_ = el_.ElmT1[e_];
        CheckHeaterDemand();
        const float t2 = el_.ElmT2[e_], tw1 = el_.ElmTw1[e_], tw2 = el_.ElmTw2[e_];
        el_.CoilQ[e_] = Stored(QRaschet(Flow(), t2, t1_), 1);
        tmax_ = Tnagrev(m_, t1_, tw1, tw2, V_);
        // The rise the largest coil reaches is checked in and outside a run,
        // so that a coil too small for the unit's air and water is a
        // failure whoever calculates it; only a run decides the rows.
        el_.CoilTLim = Sng((static_cast<double>(*tmax_) - t1_) * 0.885);
        if (m_.run.InCalc != 0) {
            el_.ElmRows[e_] = 3;
            if (t2 - t1_ <= 0.71 * (static_cast<double>(*tmax_) - t1_) && t1_ > -35) el_.ElmRows[e_] = 2;
        }
        if (t2 - t1_ > el_.CoilTLim) throw Problem{};
        const std::uint8_t rows = el_.ElmRows[e_];
        if (rows != 2 && rows != 3) throw Problem{};
        const auto G = frmPropVOV::GRaschet(el_.CoilQ[e_], tw1, tw2, 960);
        if (!G) throw Problem{};
        WaterSide(*G, static_cast<std::uint8_t>((rows - 2) * 10 + m_.unit.ChanSize + 2));
    }

    // Water flow (m3/h), water-side drop (kPa) of coil model `model` and Kv.
    void WaterSide(double G, std::uint8_t model)
    {
        el_.CoilGw[e_] = Stored(G, 2);
        el_.CoilDPw[e_] = Stored(dPwwn(el_.CoilGw[e_], model), 2);
        el_.CoilRes4[e_] = Stored(CheckedDiv(el_.CoilGw[e_], std::sqrt(el_.CoilDPw[e_] / 100.0)), 2);
    }

    void ElectricHeater()
    {
        CarryOver();
        t1_ = el_.ElmT1[e_];
        const float decided = el_.ElmEff[e_];
        el_.ElmEff[e_] = 0;
        CheckHeaterDemand();
        // The need as the message, the page and the sheet state it.
        el_.CoilQ[e_] = StatedNeed(Finite(QRaschet(Flow(), el_.ElmT2[e_], t1_)));
        const auto& steps = HeaterSteps(m_.unit.ChanSize);
        for (auto it = steps.rbegin(); it != steps.rend(); ++it)
            if (*it >= el_.CoilQ[e_]) el_.ElmEff[e_] = *it;
        // A run's pass decides the stage at the flow, as it decides a water
        // heater's rows; outside it a stage of the size that covers the need
        // stays, so that the unit keeps the stage its duty was worked out
        // with.
        const bool ofTheSize = std::find(steps.begin(), steps.end(), decided) != steps.end();
        if (m_.run.InCalc == 0 && ofTheSize && decided >= el_.CoilQ[e_]) el_.ElmEff[e_] = decided;
        const auto& size = m_.series.SizeTab[std::min<std::size_t>(m_.unit.ChanSize, SeriesCatalogue::kSizes)];
        m_.view.props.Label14.Text = " " + std::to_string(size[0]) + "-" + std::to_string(size[1]) + "/" +
                                            SingleTextWith(el_.ElmEff[e_], '.');
        if (el_.ElmEff[e_] == 0) throw Problem{};
    }

    void Cooler(std::uint8_t kind)
    {
        t1_ = el_.ElmT1[e_];
        const float t2 = el_.ElmT2[e_];
        status_ = OhlVOV(m_, prompt_, t1_, t2, kind, el_.ElmRH1[e_], V_, e_);
        if (status_ == ChannelCoolerStatus::Unreachable) throw Problem{};
        el_.CoilQ[e_] = Stored(QRaschetI(Flow(), el_.ElmI1[e_], el_.ElmI2[e_], t1_, t2), 1);
    }

    void WaterCooler()
    {
        Cooler(10);
        const auto G = frmPropVOV::GRaschet(el_.CoilQ[e_], el_.ElmTw2[e_], el_.ElmTw1[e_], 998);
        if (!G) throw Problem{};
        WaterSide(*G, static_cast<std::uint8_t>(m_.unit.ChanSize + 12));
        if (status_ != ChannelCoolerStatus::Reachable) throw Problem{};
        el_.ElmRows[e_] = 3;
    }

    void FreonCooler()
    {
        Cooler(9);
        el_.CoilQ[e_] = Stored(Qcor(Flow(), t1_, el_.ElmT2[e_], el_.CoilQ[e_]), 1);
        el_.ElmRows[e_] = 3;
    }

    // The flow ratio exhaust over supply as entered; outside 0.66..1.5 the
    // heat recovery cannot work.
    float Ratio()
    {
        const float r = static_cast<float>(CheckedDiv(m_.circuits.AirFlowIn[1], m_.circuits.AirFlowIn[0]));
        if (r < 0.66f || r > 1.5f) Impossible();
        return r;
    }

    [[noreturn]] void Impossible()
    {
        m_.view.props.ElmCalcCode = kRecoveryImpossible;
        throw Problem{};
    }

    float SupplyVelocity() const
    {
        const float area = m_.sections.ElmArea[sec_][1];
        return area == 0 ? 0.0f : VelLF(m_.circuits.AirFlow[0], area);
    }

    void Regenerator()
    {
        const float v = SupplyVelocity();
        const float E = RegeneratorEfficiency(Ratio(), v);
        Tail(E, 90, E);
    }

    void Recuperator()
    {
        const float v = SupplyVelocity();
        const float r = Ratio();
        if (el_.ElmT2[e_] <= 10) Impossible();
        float base = 0;
        KPDrecH(el_.ElmT1[e_], el_.ElmT2[e_], el_.ElmRH2[e_], base);
        const float E0 = static_cast<float>(DescendingPolynomial({0.287273096501, -1.259371503789, 1.89872702511, 0.078231222512}, r) * base);
        float kv = RecuperatorVelocityFactor(v);
        if (kv == 0) Impossible(); // above 5 m/s the exchanger has no curve
        const std::uint8_t size = m_.unit.ChanSize;
        kv *= size >= 2 && size <= 4 ? 0.93f : 0.97f;
        Tail(kv * E0, 75, E0);
    }

    void Plate()
    {
        const float r = Ratio();
        const double f = DescendingPolynomial({0.152366259120299, -0.737911464785684, 1.43753479587873, 0.148452296173734}, r);
        const double k = DescendingPolynomial({-0.003124389768, 0.032136580467, -0.132535498089, 1.21554104946}, V_);
        const float F = static_cast<float>(f * k * PlateRecuperatorBase(el_.ElmT1[e_], el_.ElmT2[e_], el_.ElmRH2[e_]));
        const int sizeNo = m_.unit.SizeNo;
        float ks = 1.0f;
        if (code_ == 55) ks = sizeNo <= 4 ? 0.8f : sizeNo <= 6 ? 0.85f : 0.9f;
        else ks = sizeNo <= 2 ? 0.77f : sizeNo <= 4 ? 0.738f : sizeNo == 5 ? 0.823f : 1.0f;
        Tail(ks * F * 0.985f, 75, F);
    }

    // Efficiency E (%) up to `cap`, the supply air after the recovery and
    // the heat it transfers; `product` 0 marks the recovery impossible.
    void Tail(float E, float cap, float product)
    {
        el_.ElmEff[e_] = std::min(Stored(E, 1), cap);
        SupplyAfterRecovery();
        if (product == 0) m_.view.props.ElmCalcCode = kRecoveryImpossible;
    }

    void SupplyAfterRecovery()
    {
        PropWindowState& p = m_.view.props;
        p.Label87.Text = SingleText(el_.ElmEff[e_]);
        el_.ElmTw1[e_] = Stored(el_.ElmT1[e_] + (el_.ElmT2[e_] - el_.ElmT1[e_]) * el_.ElmEff[e_] / 100.0, 1);
        p.TCarry = el_.ElmTw1[e_];
        p.Label27.Text = SingleText(el_.ElmTw1[e_]);
        // The heat passed is what the supply air gains, at the flow the
        // supply's elements work at.
        p.Label62.Text = Format(QRaschet(CompactWorkingFlow(m_, 0) / 3600, p.TCarry, el_.ElmT1[e_]), 1);
    }

    void Mixing()
    {
        const float p = el_.ElmRows[e_];
        const double tmix = (L_ * el_.ElmT1[e_] * (100 - p) / 100 + L_ * el_.ElmT2[e_] * p / 100) / L_;
        el_.ElmTw1[e_] = Stored(tmix, 1);
        m_.view.props.Label36.Text = SingleText(el_.ElmTw1[e_]);
        m_.view.props.TCarry = el_.ElmTw1[e_];
    }

    // The results that depend on the failed step are cleared and the
    // section flagged; the failure is reported once the side lists a
    // variant and no run is in progress.
    void Failed()
    {
        ClearDependents();
        m_.sections.SecFlagK[sec_] = 1;
        if (m_.sections.Tables.MSFlexGrid3[m_.circuits.CurSide].Rows() < 2 || m_.run.InCalc == 1) return;
        Report();
        ReportElementProblem(m_, sec_);
    }

    void ClearDependents()
    {
        switch (KindOf(code_)) {
        case Kind::WaterHeater: case Kind::WaterCooler: case Kind::FreonCooler:
            el_.CoilGw[e_] = el_.CoilDPw[e_] = el_.CoilRes4[e_] = 0;
            el_.CoilFlg[e_] = KindOf(code_) == Kind::WaterHeater ? 1 : 2;
            if (KindOf(code_) != Kind::WaterHeater) {
                // Nor does the outlet air of an earlier calculation stay.
                el_.ElmRows[e_] = el_.ElmRH2[e_] = 0;
                el_.ElmI2[e_] = 0;
            }
            break;
        case Kind::Regenerator: case Kind::Recuperator: case Kind::Plate:
            el_.ElmEff[e_] = 0;
            SupplyAfterRecovery();
            break;
        default: break;
        }
    }

    void Report()
    {
        const int lang = m_.unit.LangEng;
        if (temperaturesRefused_) {
            Warn(kCoilError.In(lang));
            return;
        }
        switch (code_) {
        case 12: {
            const std::optional<float> reach = ReachableOutlet();
            if (!reach) {
                Warn(kCoilError.In(lang));
                break;
            }
            const std::string t = Format(*reach, 0);
            Warn(lang == 0 ? "В данном типоразмере недостаточно мощности нагревателя. Максимально возможная температура "
                             "выходящего воздуха " + t + "гр.\rЧтобы использовать данный типоразмер измените параметры расчёта!"
                           : "Heater power is low. t out max = " + t + "dgrs\rChange selection settings!");
            break;
        }
        case 10: case 11: {
            if (status_ == ChannelCoolerStatus::Oversized) break;
            const std::string t = Format(Int(el_.CoilTLim + 1.0), 0);
            Warn(lang == 0 ? "В данном типоразмере недостаточно мощности охладителя. Возможная минимальная температура "
                             "выходящего воздуха " + t + "гр.\rЧтобы использовать данный типоразмер измените исходные параметры!"
                           : "Cooler power is low. t out min = " + t + "dgrs\rChange selection settings!");
            break;
        }
        case 42: case 43: case 44: case 54: case 55:
            if (el_.ElmT2[e_] < 10 && code_ != 44) prompt_.Show(kExhaustTooCold.In(lang), PromptIcon::Information);
            Warn(kFlowRatio.In(lang));
            break;
        case 48: {
            const std::string load = NeedText(el_.CoilQ[e_]);
            const std::string steps = ElectricHeaterSteps(m_.unit.ChanSize);
            Warn(lang == 0 ? "В данном типоразмере недостаточно мощности нагревателя. Необходимо " + load +
                                 "кВт.\rВыбор возможен из следующих калориферов: " + steps +
                                 " кВт\rЧтобы использовать данный типоразмер измените параметры расчёта!"
                           : "Heater power is low. Calculated power" + load + "kW.\rSelection list: " + steps +
                                 " kW\rChange heater properties!");
            break;
        }
        default: Warn(kCoilError.In(lang)); break;
        }
    }

    // The highest outlet temperature the heater reaches, Int(CoilTLim + t1),
    // from this element's own air and water inputs at this pass's face
    // velocity; none when they cannot give one.
    std::optional<float> ReachableOutlet()
    {
        const float t1 = el_.ElmT1[e_];
        try {
            if (!tmax_) tmax_ = Tnagrev(m_, t1, el_.ElmTw1[e_], el_.ElmTw2[e_], V_);
        } catch (const CalcError&) {
            return std::nullopt;
        }
        el_.CoilTLim = Sng((static_cast<double>(*tmax_) - t1) * 0.885);
        return static_cast<float>(Int(static_cast<double>(el_.CoilTLim) + t1));
    }

    void Warn(const std::string& text) { prompt_.Show(text, PromptIcon::Exclamation); }

    Model& m_;
    Prompt& prompt_;
    ElementData& el_;
    std::uint8_t sec_;
    std::uint8_t code_ = 0, e_ = 0;
    float L_ = 0, V_ = 0, t1_ = 0;
    std::optional<float> tmax_; // the water heater's highest outlet temperature, once worked out
    ChannelCoolerStatus status_ = ChannelCoolerStatus::Reachable;
    bool temperaturesRefused_ = false;
};

} // namespace

std::string ElectricHeaterSteps(std::uint8_t chanSize)
{
    return PowerList(HeaterSteps(chanSize));
}

float CompactWorkingFlow(const Model& m, std::size_t side)
{
    const CircuitData& c = m.circuits;
    if (side >= c.AirFlow.size()) return 0;
    return c.AirFlow[side] > 0 ? c.AirFlow[side] : c.AirFlowIn[side];
}

void RaschElJXO(Model& m, Prompt& prompt, std::uint8_t section) { CompactElement(m, prompt, section).Run(); }

bool CompactElementsAt(Model& m, Prompt& prompt, float flow)
{
    const std::vector<float> before = CompactDropInputs(m.sections, m.elements);
    const std::uint8_t inCalc = m.run.InCalc;
    m.circuits.AirFlow[m.circuits.CurSide] = flow;
    m.run.InCalc = 1;
    for (int i = 1; i <= m.sections.NSec; ++i) RaschElJXO(m, prompt, static_cast<std::uint8_t>(i));
    m.run.InCalc = inCalc;
    return CompactDropInputs(m.sections, m.elements) != before;
}

void SettleHeatersAtTheDuty(Model& m, Prompt& prompt, const std::function<float()>& duty)
{
    constexpr int kRowSettlingPasses = 2;
    float flow = duty();
    for (int pass = 0; pass < kRowSettlingPasses && CompactElementsAt(m, prompt, flow); ++pass) flow = duty();
}

} // namespace qo
