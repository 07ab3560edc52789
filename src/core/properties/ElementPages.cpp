#include "properties/ElementPages.h"

#include <algorithm>
#include <cmath>

#include "model/AirHelpers.h"
#include "model/RunResults.h"
#include "model/SectionCodes.h"
#include "model/UnitFamily.h"
#include "numbers/Numbers.h"
#include "properties/FanPage.h"
#include "properties/HumidifierPage.h"
#include "properties/PropCharts.h"
#include "properties/SectionTabs.h"
#include "treatment/HeatingLists.h"

namespace qo {
namespace {

constexpr int kCoilElements = 25; // coil results exist for element numbers 1..25

std::string ByteText(std::uint8_t v) { return std::to_string(v); }

// A box or label of a page and the element value it shows.
struct SingleField {
    PropControl& control;
    ElementData::PerElement ElementData::*value;
};
struct ByteField {
    PropControl& control;
    ElementData::PerElementByte ElementData::*value;
};

// Shows element e's values in the page's controls.
void ShowFields(Model& m, std::uint8_t e, std::initializer_list<SingleField> singles, std::initializer_list<ByteField> bytes)
{
    for (const SingleField& f : singles) f.control.Text = SingleText((m.elements.*f.value)[e]);
    for (const ByteField& f : bytes) f.control.Text = ByteText((m.elements.*f.value)[e]);
}


// Which groups of fields an element fills.
enum class Fill { None, Heater, Cooler, CoolerRows, ElectricHeater, Fan, Mix, Recovery, Regenerator, Humidifier };

struct FillRule {
    CodeSet codes;
    int slot; // -1 any slot
    Fill fill;
};

// First matching row applies, after the mixing element of a mixing section
// (`section::IsMixingElement`). Slots count from 0 here, the page's tab.
const FillRule kFillRules[] = {
    {"1 2", 1, Fill::Heater},           {"1 2", 2, Fill::Fan},
    {"8 9", 0, Fill::Heater},           {"8 9", 1, Fill::Cooler},        {"8 9", 2, Fill::Cooler},
    {"10 11", -1, Fill::CoolerRows},    {"12", -1, Fill::Heater},        {"48", -1, Fill::ElectricHeater},
    {"13 14 29-31 57", -1, Fill::Fan},  {"26 28", 1, Fill::Heater},      {"27", 2, Fill::Heater},
    {"32-35", 1, Fill::Heater},         {"32-35", 2, Fill::Cooler},      {"42 43 54-56", -1, Fill::Recovery},
    {"44", -1, Fill::Regenerator},      {"62", -1, Fill::Humidifier},
};

Fill FillOf(std::uint8_t code, int slot)
{
    if (section::IsMixingElement(code, slot + 1)) return Fill::Mix;
    for (const FillRule& rule : kFillRules)
        if ((rule.slot < 0 || rule.slot == slot) && rule.codes.Contains(code)) return rule.fill;
    return Fill::None;
}

void FillHeater(Model& m, std::uint8_t e)
{
    using E = ElementData;
    PropWindowState& p = m.view.props;
    ShowFields(m, e, {{p.Text2[0], &E::ElmT1}, {p.Text2[1], &E::ElmT2}, {p.Text5[0], &E::ElmTw1}, {p.Text5[1], &E::ElmTw2}},
               {{p.Text12, &E::ElmRows}, {p.Text23, &E::ElmRH1}});
    // A heater that the automatic humidification uses takes its air state from that process.
    const std::string sec = std::to_string(m.sections.CurSec);
    const bool locked = p.Check4 == 1 && (p.Combo9.SelectedText() == sec || p.Combo10.SelectedText() == sec);
    for (PropControl* box : {&p.Text2[0], &p.Text2[1], &p.Text23}) box->Enabled = !locked;
}

void FillCooler(Model& m, std::uint8_t e)
{
    using E = ElementData;
    PropWindowState& p = m.view.props;
    ShowFields(m, e, {{p.Text8[0], &E::ElmT1}, {p.Text8[1], &E::ElmT2}, {p.Text7[0], &E::ElmTw1}, {p.Text7[1], &E::ElmTw2}},
               {{p.Text9, &E::ElmRH1}});
    p.Text13.Text = ByteText(m.elements.ElmRows[e]);
}

void FillMix(Model& m, std::uint8_t e)
{
    using E = ElementData;
    PropWindowState& p = m.view.props;
    ShowFields(m, e, {{p.Text6, &E::ElmT1}, {p.Text10, &E::ElmT2}}, {{p.Text11, &E::ElmRows}});
    p.Label36.Text = m.elements.ChainWorked ? SingleText(m.elements.ElmTw1[e]) : "";
}

void FillRecovery(Model& m, std::uint8_t e, bool withHumidities)
{
    using E = ElementData;
    PropWindowState& p = m.view.props;
    ShowControls({&p.Text14, &p.Text17, &p.Label49, &p.Label86}, withHumidities);
    ShowFields(m, e, {{p.Text16, &E::ElmT1}, {p.Text15, &E::ElmT2}}, {});
    if (withHumidities) ShowFields(m, e, {}, {{p.Text14, &E::ElmRH1}, {p.Text17, &E::ElmRH2}});
}

void FillHumidifier(Model& m, std::uint8_t e)
{
    using E = ElementData;
    PropWindowState& p = m.view.props;
    // The humidifier's air states are the treatment chain's.
    if (m.elements.ChainWorked)
        ShowFields(m, e, {{p.Label105, &E::ElmT1}, {p.Label83, &E::ElmEff}, {p.Label94, &E::ElmT2}},
                   {{p.Label106, &E::ElmRH1}, {p.Label96, &E::ElmRH2}});
    else
        for (PropControl* label : {&p.Label105, &p.Label83, &p.Label94, &p.Label106, &p.Label96}) label->Text = "";
    // The page shows the humidifier as it is stored: filling it changes nothing.
    ShowCheck4(m, m.elements.ElmOpt[m.sections.CurSec][0]);
    auto& options = m.elements.ElmOpt[m.sections.PosHum];
    if (p.Combo9.ListIndex != -1 && p.Combo10.ListIndex != -1) {
        options[1] = static_cast<std::uint8_t>(p.Combo9.ListIndex);
        options[2] = static_cast<std::uint8_t>(p.Combo10.ListIndex);
    }
    chkHeaters(m); // selects nothing
    // A stored heating beyond the rebuilt list falls back to "Нет".
    if (p.Combo9.List.size() < options[1] + 1u) options[1] = 0;
    if (p.Combo10.List.size() < options[2] + 1u) options[2] = 0;
    p.Combo9.ListIndex = options[1];
    p.Combo10.ListIndex = options[2];
}

void FillElement(Model& m, std::uint8_t e, int slot)
{
    PropWindowState& p = m.view.props;
    const std::uint8_t code = m.sections.SecType[m.sections.CurSec];
    switch (FillOf(code, slot)) {
    case Fill::None: break;
    case Fill::Heater: FillHeater(m, e); break;
    case Fill::ElectricHeater:
        FillHeater(m, e);
        p.Frame1[2].Text = m.unit.LangEng == 1 ? "Electrical heater" : "Электрический воздухонагреватель";
        ShowControls({&p.Frame3, &p.Frame4, &p.Label63, &p.Text12}, false);
        break;
    case Fill::Cooler: FillCooler(m, e); break;
    case Fill::CoolerRows:
        FillCooler(m, e);
        ShowControls({&p.Label79, &p.Text13}, Family(m) != UnitFamily::Compact);
        break;
    case Fill::Fan: FanData(m, m.sections.SecSide[m.sections.CurSec]); break;
    case Fill::Mix: FillMix(m, e); break;
    case Fill::Recovery: FillRecovery(m, e, true); break;
    case Fill::Regenerator: FillRecovery(m, e, false); break;
    case Fill::Humidifier: FillHumidifier(m, e); break;
    }
}

// The row lists beside the heater's and the cooler's row boxes show the rows
// in use; nothing reads a choice there, so they are not chosen from.
void ShowRowsInUse(PropWindowState& p)
{
    for (auto [list, box] : {std::pair{&p.Combo5, &p.Text12}, std::pair{&p.Combo6, &p.Text13}}) {
        const auto entry = std::find(list->List.begin(), list->List.end(), box->Shown());
        list->ListIndex = entry == list->List.end() ? -1 : static_cast<int>(entry - list->List.begin());
        list->Visible = box->Visible.value_or(true);
    }
}

std::string VelocityText(float airFlow, float area)
{
    const float v = VelLF(airFlow, area);
    return Format(std::isfinite(v) ? v : 0.0f, 1);
}

// The air frame: the element's pressure drop and face velocity, for a heat
// recovery spanning both tiers those of both streams.
void FillAirFrame(Model& m, int slot)
{
    PropWindowState& p = m.view.props;
    const SectionList& s = m.sections;
    const std::uint8_t sec = s.CurSec;
    const float area = s.ElmArea[sec][static_cast<std::size_t>(slot + 1)];
    const bool twoStreams = s.SecTier[sec] == 2 && s.SecType[s.PosRec] != 46;
    ShowControls({&p.Label11, &p.Label26, &p.Label19}, twoStreams);
    // The face velocities follow from the working flows (the entered ones
    // until a run) and the slot's area at the unit's size; a unit without a
    // size of its own shows none, as the main window does. Drops not worked
    // out since the last reset are not shown as zeros.
    const bool drops = s.DropsWorked;
    const auto velocity = [&](int side) {
        return UnitSizeKnown(m) ? VelocityText(m.circuits.AirFlow[static_cast<std::size_t>(side)], area) : std::string();
    };
    if (twoStreams) {
        p.Label32.Text = drops ? Format(m.circuits.RecDP[0], 1) : "";
        p.Label11.Text = drops ? Format(m.circuits.RecDP[1], 1) : "";
        p.Label12.Text = velocity(0);
        p.Label19.Text = velocity(1);
    } else {
        // The slot's own drop: SecDP2 counts slots from 1.
        p.Label32.Text = drops ? Format(s.SecDP2[sec][static_cast<std::size_t>(slot + 1)], 1) : "";
        p.Label12.Text = velocity(s.SecSide[sec] & 1);
    }
}

void FillCoilResults(Model& m, std::uint8_t e)
{
    PropWindowState& p = m.view.props;
    const ElementData& el = m.elements;
    // Coil results exist up to element 25; a later coil, and one not
    // calculated since the unit was opened or built (no capacity, no water),
    // shows empty results rather than zeros.
    const bool known = e <= kCoilElements && (el.CoilQ[e] != 0 || el.CoilGw[e] != 0);
    const bool heater = known && el.CoilFlg[e] != 1;
    p.Label15.Text = heater ? SingleText(el.CoilDPw[e]) : "";
    p.Label21.Text = heater ? SingleText(el.CoilGw[e]) : "";
    p.Text3.Text = heater ? Format(el.CoilQ[e], 1) : "";
    p.Label23.Text = heater ? SingleText(el.CoilRes4[e]) : "";
    p.Label97.Text = heater ? ByteText(el.ElmRH2[e]) : "";
    const bool cooler = known && el.CoilFlg[e] != 2;
    p.Label40.Text = cooler ? SingleText(el.CoilDPw[e]) : "";
    p.Label41.Text = cooler ? SingleText(el.CoilGw[e]) : "";
    p.Text1.Text = cooler ? SingleText(el.CoilQ[e]) : "";
    p.Label43.Text = cooler ? SingleText(el.CoilRes4[e]) : "";
    p.Text4.Text = cooler ? ByteText(el.ElmRH2[e]) : "";
}

void ShowElement(Model& m, int slot)
{
    PropWindowState& p = m.view.props;
    SectionList& s = m.sections;
    for (PropControl& page : p.Frame1) page.Visible = false;
    const std::size_t entry = static_cast<std::size_t>(slot);
    if (entry < p.Combo7Pages.size() && p.Combo7Pages[entry] < p.Frame1.size()) p.Frame1[p.Combo7Pages[entry]].Visible = true;
    const std::uint8_t e = slot <= 2 ? s.ElmNo[s.CurSec][entry + 1] : 0;
    if (e == 0) return;

    ShowControls({&p.Frame3, &p.Frame4, &p.Label63, &p.Text12}, true);
    p.Frame1[2].Text = m.unit.LangEng == 1 ? "Water Heater" : "Водяной воздухонагреватель";
    const bool humidifier = s.PosHum != 0;
    ShowControls({&p.Label91, &p.Text23, &p.Label97, &p.Label98}, humidifier);
    if (!humidifier) ShowCheck4(m, 0);

    FillElement(m, e, slot);
    ShowRowsInUse(p);
    const std::uint8_t code = s.SecType[s.CurSec];
    const bool dx = CodeSet("9 11 33 35").Contains(code);
    ShowControls({&p.Frame5, &p.Frame6}, !dx);
    ShowControls({&p.Frame14}, dx);
    p.Label14.Text = (m.unit.LangEng == 1 ? "Name: " : "Обозначение: ") + s.SecName[s.CurSec];
    FillAirFrame(m, slot);
    if (CodeSet("1 2 8-12 26-28 32-35 48").Contains(code)) FillCoilResults(m, e);
    if (m.run.InCalc == 0) ShowPropChart(m);
}

} // namespace

void ShowAirFrame(Model& m)
{
    const SectionList& s = m.sections;
    const int slot = m.view.props.Combo7.ListIndex;
    if (s.CurSec < 1 || s.CurSec > 20 || slot < 0 || slot > 2) return;
    if (s.ElmNo[s.CurSec][static_cast<std::size_t>(slot + 1)] != 0) FillAirFrame(m, slot);
}

void Combo7_Click(Model& m)
{
    const int slot = m.view.props.Combo7.ListIndex;
    if (slot < 0 || m.sections.CurSec < 1 || m.sections.CurSec > 20) return;
    m.run.PropElmSw = 1;
    m.sections.SecChg[m.sections.CurSec] = static_cast<std::uint8_t>(slot);
    ShowElement(m, slot);
    m.run.PropElmSw = 0;
}

void SelectElement(Model& m, int index)
{
    if (m.view.props.Combo7.ListIndex == index) return;
    m.view.props.Combo7.ListIndex = index;
    Combo7_Click(m);
}

} // namespace qo
