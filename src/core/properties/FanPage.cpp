#include "properties/FanPage.h"

#include <cmath>

#include "model/FanCurve.h"
#include "model/UnitFamily.h"
#include "numbers/Numbers.h"
#include "unit/DataCh.h"
#include "unit/ThrottlingRow.h"

namespace qo {
namespace {

struct SizeWheels {
    std::uint8_t size;
    std::vector<std::string> wheels;
};

const std::vector<SizeWheels> kWheels = {
    {6, {"450Z", "500Z"}},  {7, {"450Z", "500Z"}},  {8, {"500Z", "630Z"}},         {12, {"630Z", "710Z"}},
    {20, {"710Z", "800Z"}}, {25, {"800Z", "900Z"}}, {30, {"900Z", "10Z", "11Z"}}, {35, {"10Z", "11Z"}},
};

// The efficiency, as a fraction, of the fan the page shows at its duty. A
// compact unit's fan has no wheel curves: its own is the one its shaft power
// was worked out with, the power it gives the air over that shaft power. The
// other units' fans read the curves of their own circuit's wheel.
double FanEfficiency(const Model& m, std::size_t s)
{
    const CircuitData& c = m.circuits;
    if (Family(m) != UnitFamily::Compact) return KPD(c, s, c.FanRes3[s], c.AirFlow[s]);
    const double shaft = c.FanRes4[s];
    return shaft > 0 ? c.FanRes3[s] * static_cast<double>(c.AirFlow[s]) / 3.6e6 / shaft : 0.0;
}

} // namespace

std::vector<std::string> WheelsOfSize(std::uint8_t sizeNo)
{
    for (const SizeWheels& row : kWheels)
        if (row.size == sizeNo) return row.wheels;
    return {};
}

void DriveCaptions(Model& m, std::uint8_t mode)
{
    PropWindowState& p = m.view.props;
    ShowControls({&p.Label38, &p.Label39}, false);
    // The main window's throttling row: a sectional unit's throttled circuits
    // under a direct drive; the boxes only show a run's result.
    ShowThrottlingRow(m, mode == 0 || mode == 2);
    p.Label56.Text = "Тип ремня";
    ShowControls({&p.Label56, &p.Label53, &p.Label67, &p.Label68}, true);
    p.Label59.Text = "No, кВт";
    if (mode == 3) {
        p.Label1.Visible = true;
        p.Combo1.Visible = true;
        return;
    }
    ShowControls({&p.Label67, &p.Label68, &p.Label1}, false);
    p.Combo1.Visible = false;
    if (mode == 1) p.Label56.Text = "f, Гц";
    if (mode != 0 && mode != 2) return;
    ShowControls({&p.Label56, &p.Label53}, false);
    ShowControls({&p.Label38, &p.Label39}, true);
    p.Label38.Text = "Дорег., Па (Зазор, мм)";
    if (mode == 2) p.Label59.Text = "No (Nзаз), кВт";
}

std::uint8_t DriveCaptionMode(std::uint8_t fanDes)
{
    switch (fanDes) {
    case 1: return 1;
    case 2:
    case 3: return 2;
    case 4: return 3;
    default: return 0;
    }
}

void TxtLBL(Model& m, PropertiesHost& host, std::uint8_t mode)
{
    DriveCaptions(m, mode);
    if (mode == 3) Combo1_Click(m, host);
}

void FanData(Model& m, std::uint8_t side)
{
    const CircuitData& c = m.circuits;
    const std::size_t s = side & 1;
    if (c.MotRec[s] == 0) return;
    PropWindowState& p = m.view.props;
    // A circuit without a selected fan (none yet, or results invalidated or
    // not kept in the project file) shows no fan or motor values.
    if (c.FanDes[s] == 0) {
        for (PropControl* label : {&p.Label73, &p.Label68, &p.Label70, &p.Label66, &p.Label72, &p.Label53, &p.Label60,
                                   &p.Label51, &p.Label52, &p.Label76, &p.Label39, &p.Label58, &p.Label54})
            label->Text = "";
        DriveCaptions(m, DriveCaptionMode(0));
        return;
    }
    p.Label74.Text = "Номер";
    p.Label73.Text = std::to_string(c.FanB24[s]);
    // A belt drive shows its belt type and transmission ratio; the other
    // drives the supply frequency and a ratio of 1.
    const bool belt = c.FanDes[s] == 4;
    if (belt) p.Label68.Text = Format(c.BeltRatio[s], 3);
    else if (m.run.InCalc != 1) p.Label68.Text = "1";
    p.Label70.Text = std::to_string(c.MotRec[s]);
    p.Label66.Text = c.MotName[s];
    p.Label72.Text = SingleText(c.MotN[s]) + " (" + SingleText(c.MotI[s]) + ")";
    p.Label53.Text = belt ? c.BeltType[s] : Format(c.FanN[s] / c.MotRec[s] * 50, 0);
    p.Label60.Text = Format(c.FanN[s], 0);
    p.Label51.Text = Format(c.AirFlow[s], 0);
    std::string throttling = std::to_string(c.ThrP[s]);
    p.Label52.Text = Format(c.FanRes3[s], 0);
    p.Label76.Text = Format(c.DPint[s], 0);
    std::string shaftPower = Format(c.FanRes4[s], 1);
    // The throttled direct drive (the one whose surplus the run worked out
    // an inlet gap for) shows that gap behind its throttling and the shaft
    // power with the gap behind its shaft power, as its captions announce;
    // an unthrottled one has neither.
    if (c.FanDes[s] == 3) {
        throttling += " (" + SingleText(c.FanRes5[s]) + ")";
        shaftPower += " (" + SingleText(c.GapIn[s]) + ")";
    }
    p.Label39.Text = throttling;
    p.Label58.Text = shaftPower;
    // Air heating in the fan, K: the power the fan gives the air (its
    // efficiency times its shaft power) into air of 1005 J/(kg K) and 1.2 kg/m3.
    if (c.AirFlow[s] > 0) {
        const double heating = FanEfficiency(m, s) * c.FanRes4[s] * 3.6e6 / c.AirFlow[s] / 1005 / 1.2;
        if (std::isfinite(heating)) p.Label54.Text = Format(heating, 1);
    }
    // The captions of the recorded drive, without the wheel list's handler.
    DriveCaptions(m, DriveCaptionMode(c.FanDes[s]));
}

void Combo2_Click(Model& m, PropertiesHost& host)
{
    TxtLBL(m, host, static_cast<std::uint8_t>(m.view.props.Combo2.ListIndex));
    DataCh(m, Invalidation::UserChange);
    if (m.run.FormFill != 1 && m.unit.LangEng == 0) host.ShowMethodDescription();
}

void PropShowFanNumber(Model& m) { ShowControls({&m.view.props.Label73, &m.view.props.Label74}, true); }

void FillWheelList(Model& m)
{
    m.view.props.Combo1.List = WheelsOfSize(m.unit.SizeNo);
    m.view.props.Combo1.ListIndex = m.view.props.Combo1.List.empty() ? -1 : 0;
}

void Combo4_Click(Model& m, PropertiesHost& host)
{
    host.SelectUnitSize(m.view.props.Combo4.ListIndex);
    FillWheelList(m);
    if (m.view.props.Combo1.ListIndex == 0) Combo1_Click(m, host);
}

void Combo1_Click(Model& m, PropertiesHost& host)
{
    if (m.run.FormFill == 1) return;
    host.FanChart();
    DataCh(m, Invalidation::UserChange);
}

} // namespace qo
