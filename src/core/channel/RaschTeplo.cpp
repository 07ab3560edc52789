#include "channel/RaschTeplo.h"

#include <cmath>
#include <exception>
#include <initializer_list>
#include <string>
#include <vector>

#include "channel/Designations.h"
#include "channel/ElementResultTexts.h"
#include "channel/ElementWindow.h"
#include "channel/HeaterStages.h"
#include "charts/SizeByFan.h"
#include "model/AirHelpers.h"
#include "model/ElementResultsState.h"
#include "model/UnitFamily.h"
#include "numbers/Numbers.h"
#include "program/MsgWork.h"
#include "treatment/CalcError.h"
#include "treatment/ChainHelpers.h"
#include "treatment/ChannelCooler.h"
#include "treatment/CoilElement.h"
#include "treatment/CoilWaterDrop.h"
#include "treatment/Psychrometrics.h"
#include "treatment/WaterHeater.h"
#include "unit/ChannelLine.h"
#include "unit/DropCurves.h"
#include "unit/ElementPressureDrops.h"
#include "unit/MixingLayouts.h"

namespace qo {

namespace {

using element_texts::kCoilDataError, element_texts::kCoolerTooWeakHead, element_texts::kCoolerTooWeakTail,
      element_texts::kCoolingPower, element_texts::kElectricHeater, element_texts::kFreonCooler,
      element_texts::kHeaterTooWeakHead, element_texts::kHeaterTooWeakTail, element_texts::kHeatingPower,
      element_texts::kMixing, element_texts::kRecuperator, element_texts::kWaterCooler,
      element_texts::kWaterHeater;

// The element cannot do its duty: the failure branch follows.
struct ElementRefused {};
// The element is asked for the other direction of its kind (a heater to cool
// the air, a cooler to warm it): the failure branch tells the coil data
// error, and the element has no power.
struct WrongWayDemand {};

// Water densities of the coil water flows, kg/m3.
constexpr float kChilledWaterDensity = 998;
constexpr float kHotWaterDensity = 960;
// The share of the reference heater's rise a duct-line heater reaches, and
// the share below which the single-row coil suffices.
constexpr double kHeaterReach = 0.885;
constexpr double kOneRowReach = 0.71;
// Inlet air at or below this keeps the two-row coil, degC.
constexpr float kFrostInlet = -35;
// Largest recuperator efficiency, %.
constexpr float kMaxRecuperatorEfficiency = 65;
// Exhaust-side curve models of the recuperator: small sizes, large sizes.
constexpr std::uint8_t kSmallRecuperatorModel = 48, kLargeRecuperatorModel = 49;
constexpr int kFirstLargeRecuperatorSize = 5;
// Water-coil entries of the element catalogue begin here; round heaters
// use the first, and their water-side models follow the size from here.
constexpr int kWaterCoilEntry = 30;
constexpr int kRoundWaterModelBase = 28;
// The variant of an electric heater without a stage.
constexpr std::uint8_t kNoStage = 0;

// Int(v) as plain text, with no conversion to a whole-number type that a
// huge value would overflow.
std::string WholeDegrees(double v) { return Format(Int(v), 0); }

// A value as its label shows it.
float ReadBack(const LabelState& label)
{
    const std::optional<float> v = ParseSingle(label.Caption);
    if (!v) throw CalcError("type mismatch");
    return *v;
}

// The element being calculated and the values its branches share.
struct Element {
    Model& m;
    Prompt& prompt;
    std::uint8_t e;
    int code;
    ElementResultsState& results; // the element results window the branches fill
    float L = 0; // air flow, m3/s
    float V = 0; // face velocity, m/s
    float t1 = 0, t2 = 0, tw1 = 0, tw2 = 0;
    float tmax = 0; // highest outlet temperature of a water heater, degC

    const char* Text(const LangText& t) const { return t.In(m.unit.LangEng); }
    std::uint8_t ChanSize() const { return m.unit.ChanSize; }
    const std::array<std::int16_t, 2>& Size() const { return m.series.SizeTab.at(ChanSize()); }
    std::string Designation(int kind, int entry) const
    {
        const auto& table = m.series.CatStr3;
        if (kind < 0 || kind >= static_cast<int>(table.size())) throw CalcError("subscript out of range");
        return table[static_cast<std::size_t>(kind)].at(ChanSize()).at(static_cast<std::size_t>(entry));
    }
    UnitFamily Family() const { return qo::Family(m); }
};

// Shows or hides each control of the list.
void Show(std::initializer_list<LabelState*> controls, bool visible)
{
    for (LabelState* control : controls) control->Visible = visible;
}

// Step 1 of every call: the panels of the previous element are hidden.
void ResetPanels(ElementResultsState& w)
{
    Show({&w.Frame2, &w.Frame3, &w.Frame4, &w.Label34, &w.Label35, &w.Label36, &w.Label37, &w.Label38, &w.Label39}, false);
    Show({&w.Label5, &w.Label16}, true);
}

// The air flow of the element, m3/s, settled in DutyL.
float ElementAirFlow(Model& m)
{
    m.series.DutyL = ElementAirFlowM3s(m.series.DutyL, m.circuits.AirFlowIn[0]);
    return m.series.DutyL;
}

// Face velocity, m/s, in the family's cross-section of the size.
float ElementVelocity(const Element& x)
{
    const auto& size = x.Size();
    float F = 0;
    switch (x.Family()) {
    case UnitFamily::MiniSupply: return 0;
    case UnitFamily::RoundLine: F = Sng(3.14 * std::pow(size[0] / 1000.0, 2) / 4); break;
    default: F = Sng(size[0] / 10000.0 * size[1]); break;
    }
    return FaceVelocity(Sng(static_cast<double>(x.L) * 3600), F);
}

// The water flow G (m3/h) of a coil of capacity Q (kW) into the water panel.
void WaterFlow(const Element& x, float Q, float tIn, float tOut, float density)
{
    const std::optional<double> G = frmPropVOV::GRaschet(Q, tIn, tOut, density);
    if (!G) throw CalcError("water flow");
    x.results.Label21.Caption = Format(*G, 2);
}

// The water-side drop (kPa) and Kv (m3/h) of coil model `model` at the water
// flow shown; each reads the one before as its label shows it.
void WaterDrop(const Element& x, std::uint8_t model)
{
    const float flow = ReadBack(x.results.Label21);
    x.results.Label15.Caption = Format(dPwwn(flow, model), 2);
    x.results.Label23.Caption = Format(CheckedDiv(flow, std::sqrt(ReadBack(x.results.Label15) / 100.0)), 2);
}

void Cooler(const Element& x)
{
    Model& m = x.m;
    ElementData& el = m.elements;
    const bool directExpansion = el.ElmOpt[x.e][0] != 0;
    Show({&x.results.Label36, &x.results.Label37, &x.results.Label38, &x.results.Label39}, true);
    x.results.Label5.Caption = x.Text(kCoolingPower);
    x.results.Label36.Caption = std::to_string(el.ElmRH1[x.e]);
    if (!directExpansion) x.results.Frame2.Visible = true;
    x.results.Label17.Caption = x.Text(directExpansion ? kFreonCooler : kWaterCooler);
    x.results.Label18.Caption = x.Designation(duct::kCooler, directExpansion ? 2 : 1);
    if (!coil::CoolerDemandFits(x.t1, x.t2)) throw WrongWayDemand{};
    const ChannelCoolerStatus status = OhlVOV(m, x.prompt, x.t1, x.t2, directExpansion ? kDirectExpansionCoil : kWaterCoil,
                                              el.ElmRH1[x.e], x.V, x.e);
    // An unreachable outlet leaves the capacity at 0; the outlet enthalpy
    // is then the one of an earlier calculation and gives no capacity.
    const bool reachable = status != ChannelCoolerStatus::Unreachable;
    if (reachable) el.CoilQ[x.e] = coil::Stored(QRaschetI(x.L, el.ElmI1[x.e], el.ElmI2[x.e], x.t1, x.t2), 1);
    // The capacity is corrected once, at the flow it was worked out for, and
    // a water cooler's water flow is worked out from it: the water shown
    // carries the capacity shown.
    el.CoilQ[x.e] = coil::Stored(Qcor(x.L, x.t1, x.t2, el.CoilQ[x.e]), 1);
    if (!directExpansion) {
        x.results.Label13.Caption = SingleText(x.tw1);
        x.results.Label14.Caption = SingleText(x.tw2);
        WaterFlow(x, el.CoilQ[x.e], x.tw2, x.tw1, kChilledWaterDensity);
        WaterDrop(x, x.ChanSize());
    }
    x.results.Label39.Caption = std::to_string(el.ElmRH2[x.e]);
    x.results.Label16.Caption = SingleText(el.CoilQ[x.e]);
    if (!reachable) throw ElementRefused{};
}

void Recuperator(const Element& x)
{
    Model& m = x.m;
    const float exhaustFlow = m.elements.ElmEff[x.e];
    x.results.Frame3.Visible = true;
    x.results.Label34.Visible = true;
    x.results.Label35.Visible = true;
    x.results.Label16.Visible = false;
    x.results.Label5.Visible = false;
    x.results.Label30.Caption = SingleText(x.t2);
    x.results.Label17.Caption = x.Text(kRecuperator);
    x.results.Label18.Caption = x.Designation(duct::kRecuperator, 1);
    const double v = x.V;
    const double fit = 0.442857142857093 * v * v - 5.47714285714255 * v + 63.9199999999998;
    float efficiency = coil::Stored(CheckedDiv(fit * exhaustFlow, static_cast<double>(x.L) * 3600), 1);
    if (efficiency > kMaxRecuperatorEfficiency) efficiency = kMaxRecuperatorEfficiency;
    x.results.Label34.Caption = SingleText(efficiency);
    x.results.Label11.Caption = Format(x.t1 + ReadBack(x.results.Label34) * (static_cast<double>(x.t2) - x.t1) / 100, 1);
    x.results.Label27.Caption = SingleText(exhaustFlow);

    int size = x.ChanSize();
    const ListState& list = m.view.main.List2;
    if (!list.List.empty()) size = UstSizeByFan(m, m.series.ListFan.at(static_cast<std::size_t>(list.ListIndex + 1)));
    const std::uint8_t model = size < kFirstLargeRecuperatorSize ? kSmallRecuperatorModel : kLargeRecuperatorModel;
    const auto& sides = x.Size();
    const float exhaustArea = Sng(sides[0] / 10000.0 * sides[1]);
    x.results.Label28.Caption = Format(dPpoly(FaceVelocity(exhaustFlow, exhaustArea), model).value_or(0.0f), 1);
}

void Mixing(const Element& x)
{
    Model& m = x.m;
    x.results.Frame4.Visible = true;
    x.results.Label16.Visible = false;
    x.results.Label5.Visible = false;
    x.results.Label17.Caption = x.Text(kMixing);
    const std::vector<std::string> layouts = m.view.vov.Loaded ? m.view.vov.c.Combo10.List : MixingLayouts(m);
    const auto& sides = x.Size();
    x.results.Label18.Caption = FirstCharacters(layouts.at(m.elements.ElmOpt[x.e][0]), 2) + " " +
                                std::to_string(sides[0]) + "-" + std::to_string(sides[1]);
    const double p = m.elements.ElmRows[x.e];
    const double A = m.circuits.AirFlow[0];
    const double mixed = CheckedDiv(x.t1 * A * (100 - p) / 100 + x.t2 * A * p / 100, A);
    m.elements.ElmTw1[x.e] = coil::Stored(mixed, 1);
    x.results.Label41.Caption = SingleText(m.elements.ElmTw1[x.e]);
    x.results.Label42.Caption = std::to_string(m.elements.ElmRows[x.e]);
}

void ElectricHeater(const Element& x)
{
    Model& m = x.m;
    ElementData& el = m.elements;
    x.results.Label17.Caption = x.Text(kElectricHeater);
    if (x.Family() == UnitFamily::MiniSupply) {
        el.ElmEff[x.e] = el.CoilQ[x.e];
        x.results.Label18.Caption = m.view.main.List2.SelectedText();
        return;
    }
    // A need no stage of the size covers leaves the heater without a stage:
    // no power, no variant and no designation, whatever an earlier run or
    // another candidate size chose.
    const auto stage = SmallestSufficientStage(x.Family(), x.ChanSize(), el.CoilQ[x.e]);
    el.ElmEff[x.e] = stage ? stage->kW : 0;
    el.ElmRows[x.e] = stage ? stage->variant : kNoStage;
    if (x.Family() == UnitFamily::RoundLine && el.ElmEff[x.e] < el.CoilQ[x.e]) m.sections.SecFlagK.at(x.e) = 1;
    x.results.Label18.Caption = stage ? x.Designation(x.code, stage->variant) : std::string();
}

void WaterHeater(Element& x)
{
    Model& m = x.m;
    ElementData& el = m.elements;
    const bool round = x.Family() == UnitFamily::RoundLine;
    x.results.Frame2.Visible = true;
    x.results.Label17.Caption = x.Text(kWaterHeater);
    x.tmax = Tnagrev(m, x.t1, x.tw1, x.tw2, x.V);
    if (m.run.HeatChkOff == 0) {
        const double reach = static_cast<double>(x.tmax) - x.t1;
        const float rise = Sng(static_cast<double>(x.t2) - x.t1);
        el.CoilTLim = Sng(kHeaterReach * reach);
        el.ElmRows[x.e] = 1;
        if (rise > el.CoilTLim) throw ElementRefused{};
        if (x.code == duct::kMonoblock || Sng(kOneRowReach * reach) < rise) {
            if (round) {
                el.ElmRows[x.e] = 0;
                throw ElementRefused{};
            }
        } else {
            el.ElmRows[x.e] = round || x.t1 <= kFrostInlet ? 1 : 0;
        }
    }
    const int variant = el.ElmRows[x.e];
    const std::string prefix = x.code == duct::kMonoblock ? x.Designation(duct::kHeater, variant + kWaterCoilEntry) : "";
    x.results.Label13.Caption = SingleText(x.tw1);
    x.results.Label14.Caption = SingleText(x.tw2);
    WaterFlow(x, el.CoilQ[x.e], x.tw1, x.tw2, kHotWaterDensity);
    std::uint8_t model = 0;
    if (!round) {
        x.results.Label18.Caption = prefix + x.Designation(x.code, variant + kWaterCoilEntry);
        model = ByteOf(variant * 10.0 + x.ChanSize());
    } else {
        x.results.Label18.Caption = prefix + x.Designation(x.code, kWaterCoilEntry);
        model = ByteOf(static_cast<double>(x.ChanSize()) + kRoundWaterModelBase);
    }
    WaterDrop(x, model);
}

void Heater(Element& x)
{
    ElementData& el = x.m.elements;
    x.results.Label5.Caption = x.Text(kHeatingPower);
    if (!coil::HeaterDemandFits(x.t1, x.t2)) throw WrongWayDemand{};
    el.CoilQ[x.e] = Sng(QRaschet(x.L, ReadBack(x.results.Label11), ReadBack(x.results.Label8)));
    x.results.Label16.Caption = NeedText(el.CoilQ[x.e]);
    if (el.ElmOpt[x.e][0] != 0) ElectricHeater(x);
    else WaterHeater(x);
}

// A demand in the wrong direction: the element's power is none, whoever
// reads it (the power box, the composition's stage, the model search).
void NoPower(const Element& x)
{
    ElementData& el = x.m.elements;
    el.CoilQ[x.e] = 0;
    if (x.code != duct::kCooler) el.ElmEff[x.e] = 0;
    x.results.Label16.Caption.clear();
}

// The message of the failure branch, by the element's kind; a demand in the
// wrong direction is an error in the coil's data, whatever its kind.
std::string RefusalText(const Element& x, bool wrongWay)
{
    const int lang = x.m.unit.LangEng;
    ElementData& el = x.m.elements;
    if (wrongWay) return kCoilDataError.In(lang);
    switch (x.code) {
    case duct::kCooler:
        return std::string(kCoolerTooWeakHead.In(lang)) + WholeDegrees(el.CoilTLim + 1.0) + kCoolerTooWeakTail.In(lang);
    case duct::kHeater: case duct::kMonoblock:
        if (x.Family() == UnitFamily::RoundLine) el.CoilTLim = Sng(kOneRowReach * (static_cast<double>(x.tmax) - x.t1));
        return std::string(kHeaterTooWeakHead.In(lang)) + WholeDegrees(static_cast<double>(el.CoilTLim) + x.t1) +
               kHeaterTooWeakTail.In(lang);
    default: return kCoilDataError.In(lang);
    }
}

// The failure branch: outside a run the element problem and its message.
void Refuse(const Element& x, bool wrongWay)
{
    Model& m = x.m;
    if (m.run.InCalc == 1) return;
    ReportElementProblem(m, m.sections.CurSec);
    x.prompt.Show(RefusalText(x, wrongWay), PromptIcon::Exclamation);
}

} // namespace

float ElementAirFlowM3s(float dutyFlowM3s, float enteredFlowM3h)
{
    return dutyFlowM3s * 3600 < enteredFlowM3h ? enteredFlowM3h / 3600 : dutyFlowM3s;
}

void RaschTeplo(Model& m, Prompt& prompt)
{
    if (Family(m) == UnitFamily::Compact) return;
    const std::uint8_t e = m.sections.CurSec;
    Element x{m, prompt, e, m.sections.SecType.at(e), frmRasch(m)};
    try {
        ResetPanels(x.results);
        x.L = ElementAirFlow(m);
        x.V = ElementVelocity(x);
        const ElementData& el = m.elements;
        x.t1 = el.ElmT1.at(e);
        x.t2 = el.ElmT2.at(e);
        x.tw1 = el.ElmTw1.at(e);
        x.tw2 = el.ElmTw2.at(e);
        switch (x.code) {
        case duct::kHeater: case duct::kMonoblock: case duct::kCooler: case duct::kRecuperator: case duct::kMixing: break;
        default: return;
        }
        x.results.Label8.Caption = SingleText(x.t1);
        x.results.Label19.Caption = Format(static_cast<double>(x.L) * 3600, 0);
        x.results.Label12.Caption = Format(m.sections.SecDP.at(e), 1);
        if (x.code != duct::kRecuperator) x.results.Label11.Caption = SingleText(x.t2);
        switch (x.code) {
        case duct::kCooler: Cooler(x); break;
        case duct::kRecuperator: Recuperator(x); break;
        case duct::kMixing: Mixing(x); break;
        default: Heater(x); break;
        }
    } catch (const ElementRefused&) {
        Refuse(x, false);
    } catch (const WrongWayDemand&) {
        NoPower(x);
        Refuse(x, true);
    } catch (const std::exception&) {
        Refuse(x, false);
    }
}

} // namespace qo
