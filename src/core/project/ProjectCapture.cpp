#include "project/ProjectCapture.h"

#include <optional>

#include "model/UnitFamily.h"
#include "numbers/Numbers.h"
#include "project/StatusUnit.h"
#include "unit/OpenedUnitName.h"

namespace qo {
namespace {

std::uint8_t Index(int listIndex) { return listIndex < 0 ? 0 : CByte(listIndex); }

void TakeSingle(float& value, const std::string& text)
{
    if (const std::optional<float> v = ParseSingle(text)) value = *v;
}

void TakeByte(std::uint8_t& value, const std::string& text)
{
    if (const std::optional<double> v = ParseNumber(text)) value = CByte(*v);
}

// The humidifier page's boxes and switches as the file keeps them in its
// element's entries: temperatures and humidities by the element number, the
// three options by the section position. The unit's element keeps its own
// values: a save changes nothing of the unit.
void TakeHumidifier(const Model& m, ElementBlock& b)
{
    const int pos = m.sections.PosHum;
    if (pos == 0 || !Traits(m).sectionList) return;
    const auto e = static_cast<std::size_t>(m.sections.ElmNo[static_cast<std::size_t>(pos)][1]);
    const PropWindowState& p = m.view.props;
    TakeSingle(b.T1[e], p.Text25);
    TakeSingle(b.T2[e], p.Text26);
    TakeByte(b.RH1[e], p.Text24);
    TakeByte(b.RH2[e], p.Text27);
    auto& options = b.Opt[static_cast<std::size_t>(pos)];
    options[0] = p.Check4;
    options[1] = Index(p.Combo9.ListIndex);
    options[2] = Index(p.Combo10.ListIndex);
}

ElementBlock TakeElements(const ElementData& e)
{
    ElementBlock b;
    b.T1 = e.ElmT1; b.T2 = e.ElmT2; b.Tw1 = e.ElmTw1; b.Tw2 = e.ElmTw2;
    b.I1 = e.ElmI1; b.I2 = e.ElmI2; b.Eff = e.ElmEff;
    b.B1 = e.ElmB1; b.RH1 = e.ElmRH1; b.RH2 = e.ElmRH2; b.Rows = e.ElmRows;
    b.Opt = e.ElmOpt;
    return b;
}

} // namespace

ProjectData CaptureProject(Model& m)
{
    TakeSingle(m.circuits.FreeP[0], m.view.main.Text13[0].Text);
    StatusUnit(m);

    ProjectData d;
    const InfoWindowState& info = m.view.info;
    d.Project = info.Text1;
    d.Executor = info.Text8;
    d.UnitType = m.unit.UnitType;
    d.AirFlowIn = m.circuits.AirFlowIn;
    d.FreeP = m.circuits.FreeP;
    d.Designation = info.Text6;
    d.UnitName = ShownDesignation(m);
    d.Note = info.Text3;

    const SectionList& s = m.sections;
    d.sectional.Combo1 = Index(m.view.main.Combo1.ListIndex);
    d.sectional.Combo3 = Index(m.view.main.Combo3.ListIndex);
    d.sectional.Combo2 = Index(m.view.main.Combo2.ListIndex);
    d.sectional.PropCombo1 = Index(m.view.props.Combo1.ListIndex);
    d.sectional.NSec = s.NSec;
    d.sectional.SecType = s.SecType;
    d.sectional.SecTier = s.SecTier;
    d.sectional.SecShift = s.SecShift;
    d.sectional.SecX1 = s.SecX1;
    d.sectional.EndOpt = s.EndOpt;

    d.duct.Combo5 = Index(m.view.main.Combo5.ListIndex);
    d.duct.NSec = s.NSec;
    d.duct.SecType = s.SecType;
    // What the element window's fan page shows; a list without a selection is kept as 0.
    const bool neverApplied = s.CurSec < s.ElmSetK.size() && s.ElmSetK[s.CurSec] == 0;
    d.duct.Combo6 = Index(CounterFlangesShown(m.view.vov));
    d.duct.Combo7 = Index(FlexibleInsertsShown(m.view.vov, neverApplied));

    d.mini.T1 = m.elements.ElmT1[1];
    d.mini.T2 = m.elements.ElmT2[1];
    d.elements = TakeElements(m.elements);
    TakeHumidifier(m, d.elements);
    return d;
}

} // namespace qo
